// The item's product or service, its nature of operation (CFOP), its unit
// and warehouse, and the lookups that choose them.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Forms.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

using namespace item_avulsa;

namespace {

const char* const kSqlValidaProdutoServico = R"sql(
SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO UNION ALL SELECT 1 FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND TIPO_MATERIAL = 'S'
)sql";

const char* const kSqlServico = R"sql(
SELECT M.NOME MATERIAL, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA FROM VORTA_MAT.MATERIAL M LEFT OUTER JOIN VORTA_MAT.UNIDADE_MEDIDA U ON (M.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA) WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

const char* const kSqlNcmServico = R"sql(
SELECT /*PRG# 4488*/ CF.CODIGO_NCM, M.ID_CLASSIFICACAO_FISCAL
  FROM VORTA_MAT.MATERIAL M, VORTA_FIS.CLASSIFICACAO_FISCAL CF, VORTA_MAT.V_ALMOXARIFADO A
 WHERE CF.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

const char* const kSqlProduto = R"sql(
SELECT P.DESCRICAO PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, I.CODIGO_GRUPO_ICMS
  FROM VORTA_VEN.PRODUTO P, VORTA_MAT.UNIDADE_MEDIDA U, VORTA_VEN.GRUPO_ICMS I
 WHERE U.CODIGO_UNIDADE_MEDIDA (+) = P.CODIGO_UNIDADE_MEDIDA
   AND I.SEQUENCIAL_GRUPO_ICMS (+) = P.SEQUENCIAL_GRUPO_ICMS
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

const char* const kSqlNcmProduto = R"sql(
SELECT /*PRG# 4488*/ CF.CODIGO_NCM, PR.ID_CLASSIFICACAO_FISCAL, M.CODIGO_MATERIAL,
       M.CODIGO_ALMOXARIFADO, AL.NOME
  FROM VORTA_VEN.PRODUTO PR, VORTA_FIS.CLASSIFICACAO_FISCAL CF, VORTA_MAT.MATERIAL M,
       VORTA_MAT.V_ALMOXARIFADO AL
 WHERE CF.ID_CLASSIFICACAO_FISCAL (+) = PR.ID_CLASSIFICACAO_FISCAL
   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND AL.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

const char* const kSqlNaturezaProduto = R"sql(
SELECT /*PRG# 4488*/ DECODE(P.NATUREZA, 'S', P.NATUREZA, 'P') NATUREZA, P.TRIBUTA_IPI,
       NVL(CF.ALIQUOTA_IPI, 0) ALIQUOTA_IPI
  FROM VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE CF.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
)sql";

const char* const kSqlPrecoPauta = R"sql(
SELECT /*PRG# 4488*/ IP.PRECO
  FROM VORTA_VEN.ITEM_PRECO IP, VORTA_VEN.PRODUTO P, VORTA.CONFIG_VORTA C
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA
   AND IP.PRECO > 0
)sql";

// The largest CFOP of the ICMS group rows for the note's region and
// category, of the product's group when asked.
const char* const kSqlCfopGrupoIcms = R"sql(
SELECT /*PRG# 4488*/ NVL(MAX(IG.CODIGO_NATUREZA_OPERACAO), 0) CFOP
  FROM VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_MAT.ESTADO E, VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND E.UF = NS.UF
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND (:POR_PRODUTO = 0
        OR IG.SEQUENCIAL_GRUPO_ICMS = (SELECT P.SEQUENCIAL_GRUPO_ICMS FROM VORTA_VEN.PRODUTO P
                                        WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO))
)sql";

const char* const kSqlNaturezasTodas = R"sql(
SELECT /*PRG# 4488*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S'
 ORDER BY NOME
)sql";

const char* const kSqlNaturezasDentro = R"sql(
SELECT /*PRG# 4488*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Nome"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S'
   AND TIPO_NATUREZA = 'DE'
 ORDER BY NOME
)sql";

const char* const kSqlNaturezasExterior = R"sql(
SELECT /*PRG# 4488*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S'
   AND TIPO_NATUREZA = 'EI'
 ORDER BY NOME
)sql";

const char* const kSqlNaturezasFora = R"sql(
SELECT /*PRG# 4488*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S'
   AND TIPO_NATUREZA = 'FE'
 ORDER BY NOME
)sql";

const char* const kSqlNatureza = R"sql(
SELECT /*PRG# 4488*/ TIPO_NATUREZA, UPPER(NOME) NOME FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO = 'S'
)sql";

// Warehouses of the company holding stock of the material (the codes are
// the program's).
const char* const kSqlPesquisaAlmoxarifado = R"sql(
SELECT /*PRG# 4488*/ A.CODIGO_ALMOXARIFADO "Código", A.NOME "Descrição"
  FROM VORTA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_EMPRESA = @EMPRESA@
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  AND E.CODIGO_MATERIAL = @MATERIAL@)
 ORDER BY A.NOME
)sql";

const char* const kSqlAlmoxarifado = R"sql(
SELECT /*PRG# 4488*/ A.NOME FROM VORTA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ESTOQUE E
                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)
)sql";

const char* const kSqlPesquisaServico = R"sql(
select t.codigo_material "Código", t.nome "Descrição" from vorta_mat.material t where t.tipo_material = 'S' and upper(nome) like upper(:wordsearch) order by t.nome
)sql";

const char* const kSqlPesquisaProduto = R"sql(
select descricao "Descrição", codigo_produto "Código" from vorta_ven.produto where upper(descricao) like upper(:wordsearch) order by descricao
)sql";

}  // namespace

void TF_Nota_Avulsa_Detalhe_Item::Escolhe(TDBEdit* Edit, const char* Campo,
                                          const Variant& Escolha) {
  if (Escolha.IsNull()) return;
  if (!Editando()) Item()->Edit();
  Define(Item(), Campo, Escolha);
  if (Edit->OnExit) Edit->OnExit(Edit);
}

void TF_Nota_Avulsa_Detalhe_Item::ReabreUF() {
  Reabre(Detalhe()->Q_UF,
         {{"SEQUENCIAL_NOTA_SAIDA", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
}

TDBEdit* TF_Nota_Avulsa_Detalhe_Item::CfopVisivel() const {
  return tsImpostos->TabVisible ? DBEdit15 : DBEdit15Complemento;
}

bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
  TQuery* i = Item();
  const std::string produto = Texto(i, "CODIGO_PRODUTO");
  const std::string material = Texto(i, "CODIGO_MATERIAL");
  if (produto.empty() && material.empty()) return false;
  const bool servico = Texto(i, "TIPO") == "S";
  auto q = AbreQuery(
      kSqlValidaProdutoServico,
      {{"CODIGO_PRODUTO", servico ? Variant() : i->FieldByName("CODIGO_PRODUTO")->Value()},
       {"CODIGO_MATERIAL", servico ? i->FieldByName("CODIGO_MATERIAL")->Value() : Variant()}});
  if (q->IsEmpty()) {
    MessageDlg(servico ? "Código de serviço inexistente. Por favor informe um serviço válido!"
                       : "Código de produto inexistente. Por favor informe um produto válido!",
               mtError, {mbOK});
    FocaControle(DBEdit9);
    return false;
  }
  if (Editando())
    Define(i, "SEQUENCIAL_PRODUTO",
           servico ? Variant() : q->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  return true;
}

double TF_Nota_Avulsa_Detalhe_Item::BuscaCfopGrupoIcms(bool PorProduto,
                                                       double SequencialNotaSaida) {
  auto q = AbreQuery(kSqlCfopGrupoIcms,
                     {{"SEQUENCIAL_NOTA_SAIDA", Variant(SequencialNotaSaida)},
                      {"POR_PRODUTO", Variant(PorProduto ? 1 : 0)},
                      {"CODIGO_PRODUTO", Variant(StrToFloatDef(Trim(DBEdit9->Text()), 0))}});
  return Numero(q.get(), "CFOP");
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(TObject*) {
  TQuery* i = Item();
  if (!Editando()) return;
  if (!ValidaProdutoServico()) Abort();
  const bool servico = Texto(i, "TIPO") == "S";
  if (servico) {
    auto m =
        AbreQuery(kSqlServico, {{"CODIGO_MATERIAL", i->FieldByName("CODIGO_MATERIAL")->Value()}});
    Define(i, "DESCRICAO", m->FieldByName("MATERIAL")->Value());
    if (m->FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
      Recusa(
          "ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor "
          "verifique no cadastro de serviços!");
    Define(i, "CODIGO_UNIDADE_MEDIDA", m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(i, "UNIDADE_MEDIDA", m->FieldByName("UNIDADE_MEDIDA")->Value());
    auto ncm = AbreQuery(kSqlNcmServico,
                         {{"CODIGO_MATERIAL", i->FieldByName("CODIGO_MATERIAL")->Value()}});
    Define(i, "CODIGO_NCM", ncm->IsEmpty() ? Variant() : ncm->FieldByName("CODIGO_NCM")->Value());
    Define(i, "ID_CLASSIFICACAO_FISCAL",
           ncm->IsEmpty() ? Variant() : ncm->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
  } else if (Texto(i, "CODIGO_PRODUTO") != old_produto) {
    const Variant produto = i->FieldByName("CODIGO_PRODUTO")->Value();
    auto p = AbreQuery(kSqlProduto, {{"CODIGO_PRODUTO", produto}});
    Define(i, "DESCRICAO", p->FieldByName("PRODUTO")->Value());
    if (p->FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
      Recusa(
          "ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor "
          "verifique no cadastro de produtos!");
    Define(i, "CODIGO_UNIDADE_MEDIDA", p->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Define(i, "UNIDADE_MEDIDA", p->FieldByName("UNIDADE_MEDIDA")->Value());
    AplicaGrupoIcms();
    CalculaIcmsDesoneradoItem();
    auto ncm = AbreQuery(kSqlNcmProduto, {{"CODIGO_PRODUTO", produto}});
    if (!ncm->IsEmpty()) {
      Define(i, "CODIGO_NCM", ncm->FieldByName("CODIGO_NCM")->Value());
      Define(i, "ID_CLASSIFICACAO_FISCAL", ncm->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
      Define(i, "CODIGO_MATERIAL", ncm->FieldByName("CODIGO_MATERIAL")->Value());
      Define(i, "CODIGO_ALMOXARIFADO", ncm->FieldByName("CODIGO_ALMOXARIFADO")->Value());
      Define(i, "DESCRICAO_ALMOXARIFADO", ncm->FieldByName("NOME")->Value());
    } else {
      Define(i, "CODIGO_NCM", Variant());
      Define(i, "ID_CLASSIFICACAO_FISCAL", Variant());
    }
    if (Trim(ValorConfiguracao("calculo_faturamento").AsString()) != "METODO_C") {
      const double nota = Numero(Nota(), "SEQUENCIAL_NOTA_SAIDA");
      const double cfop = BuscaCfopGrupoIcms(true, nota);
      auto nat = AbreQuery(kSqlNaturezaProduto, {{"CODIGO_PRODUTO", produto}});
      if (!nat->IsEmpty()) {
        Define(i, "TIPO", nat->FieldByName("NATUREZA")->Value());
        if (Numero(nat.get(), "TRIBUTA_IPI") == 1)
          Define(i, "IPI", nat->FieldByName("ALIQUOTA_IPI")->Value());
      }
      if (i->State() == dsInsert) {
        if (cfop != 0)
          Define(i, "CODIGO_NATUREZA_OPERACAO", Variant(cfop));
        else if (Numero(i, "CODIGO_NATUREZA_OPERACAO") == 0)
          Define(i, "CODIGO_NATUREZA_OPERACAO", Variant(BuscaCfopGrupoIcms(false, nota)));
        ExibeAbaDifal();
      }
    }
    auto pauta = AbreQuery(kSqlPrecoPauta, {{"CODIGO_PRODUTO", produto}});
    Define(i, "VALOR_UNITARIO_PAUTA",
           pauta->IsEmpty() ? Variant(0) : pauta->FieldByName("PRECO")->Value());
  }
  if (Trim(DBEdit9->Text()) != old_produto) {
    parametros_pis_cofins_metodo_b();
    CopiaImpostosNotaReferenciada(Texto(i, "CODIGO_PRODUTO"));
  }
}

void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(TObject*) {
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  const bool servico = Texto(Item(), "TIPO") == "S";
  const Variant escolha =
      PesquisaPalavra(servico ? kSqlPesquisaServico : kSqlPesquisaProduto, servico ? 1 : 2);
  Escolhe(DBEdit9, servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO", escolha);
}

void TF_Nota_Avulsa_Detalhe_Item::b_naturezaClick(TObject*) {
  TDBEdit* cfop = CfopVisivel();
  if (cfop->CanFocus()) cfop->SetFocus();
  ReabreUF();
  const char* sql = kSqlNaturezasTodas;
  if (Detalhe()->valida_cfop == 1) {
    const std::string ufCliente = Texto(Detalhe()->Q_UF, "UF_CLIENTE_FORNECEDOR");
    const std::string ufEmpresa = Texto(Nota(), "UF_EMPRESA");
    sql = ufEmpresa == ufCliente ? kSqlNaturezasDentro
          : ufCliente == "EX"    ? kSqlNaturezasExterior
                                 : kSqlNaturezasFora;
  }
  Escolhe(cfop, "CODIGO_NATUREZA_OPERACAO", PesquisaGlobal2(sql, 1, pgWordSearch, 3, 2));
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit(TObject* Sender) {
  TQuery* i = Item();
  {
    ScopeExit difal([this] { ExibeAbaDifal(); });
    if (Editando() && !i->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
      ReabreUF();
      auto* edit = dynamic_cast<TDBEdit*>(Sender);
      const Variant natureza(
          StrToFloatDef(Trim(edit ? edit->Text() : Texto(i, "CODIGO_NATUREZA_OPERACAO")), 0));
      auto n = AbreQuery(kSqlNatureza, {{"CODIGO_NATUREZA_OPERACAO", natureza}});
      if (n->IsEmpty()) Recusa("Natureza de Operação inexistente !", mtError, CfopVisivel());
      if (Detalhe()->valida_cfop == 1) {
        const std::string tipo = Texto(n.get(), "TIPO_NATUREZA");
        const std::string ufCliente = Texto(Detalhe()->Q_UF, "UF_CLIENTE_FORNECEDOR");
        const std::string ufEmpresa = Texto(Nota(), "UF_EMPRESA");
        if (ufCliente == ufEmpresa && tipo != "DE")
          Recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!",
                 mtError, CfopVisivel());
        if (ufCliente == "EX" && tipo != "EI")
          Recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !",
                 mtError, CfopVisivel());
        if (ufCliente != ufEmpresa && tipo != "FE" && ufCliente != "EX")
          Recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", mtError,
                 CfopVisivel());
      }
      Define(i, "DESCRICAO_NATUREZA_OPERACAO", n->FieldByName("NOME")->Value());
    }
  }
  if (Texto(i, "CODIGO_NATUREZA_OPERACAO") != old_cfop) parametros_pis_cofins_metodo_b();
}

void TF_Nota_Avulsa_Detalhe_Item::b_almoxarifadoClick(TObject*) {
  TQuery* i = Item();
  if (Vazio(i, "CODIGO_MATERIAL")) Recusa("É Necessário Informar o Produtos!", mtWarning, DBEdit9);
  std::string sql =
      StringReplace(kSqlPesquisaAlmoxarifado, "@EMPRESA@",
                    NumeroSQL(F_Nota_Avulsa ? F_Nota_Avulsa->Empresa() : 0), true, false);
  sql = StringReplace(sql, "@MATERIAL@", NumeroSQL(Numero(i, "CODIGO_MATERIAL")), true, false);
  Escolhe(DBEditAlmoxarifado, "CODIGO_ALMOXARIFADO", PesquisaGlobal2(sql, 1, pgWordSearch, 3, 2));
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditAlmoxarifadoExit(TObject*) {
  TQuery* i = Item();
  if (!Editando()) return;
  if (Numero(i, "CODIGO_ALMOXARIFADO") == 0) {
    Define(i, "DESCRICAO_ALMOXARIFADO", Variant());
    return;
  }
  if (Vazio(i, "CODIGO_MATERIAL")) Recusa("É Necessário Informar o Produtos!", mtWarning, DBEdit9);
  auto a = AbreQuery(kSqlAlmoxarifado,
                     {{"CODIGO_ALMOXARIFADO", i->FieldByName("CODIGO_ALMOXARIFADO")->Value()},
                      {"CODIGO_EMPRESA", Variant(F_Nota_Avulsa ? F_Nota_Avulsa->Empresa() : 0)},
                      {"CODIGO_MATERIAL", i->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (!a->IsEmpty()) {
    Define(i, "DESCRICAO_ALMOXARIFADO", a->FieldByName("NOME")->Value());
    return;
  }
  Application().MessageBox(
      "Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente.",
      " Atenção ", MB_OK | MB_ICONWARNING);
  Define(i, "CODIGO_ALMOXARIFADO", Variant());
  Define(i, "DESCRICAO_ALMOXARIFADO", Variant());
  FocaControle(DBEditAlmoxarifado);
  Abort();
}

}  // namespace vorta
