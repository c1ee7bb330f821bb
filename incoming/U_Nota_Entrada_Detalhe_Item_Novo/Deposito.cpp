// The warehouse that receives an item and its direct application: the
// warehouse must be the company's and hold the material; "Aplicação Direta"
// (consumed at once and spread over cost objects) is only for materials and
// services, and a material's own setting decides it unless an approved
// purchase order of the note covers the material.
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

constexpr const char* kSqlValidaAlmoxarifado = R"sql(
SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo FROM VORTA_MAT.v_Almoxarifado A, vorta_mat.estoque E WHERE codigo_empresa = :codigo_empresa AND A.codigo_almoxarifado = E.codigo_almoxarifado AND E.codigo_material = :codigo_material AND A.codigo_almoxarifado = :codigo_almoxarifado
)sql";

constexpr const char* kSqlPesquisaAlmoxarifado = R"sql(
SELECT A.NOME "Nome", A.CODIGO_ALMOXARIFADO "Código"
  FROM VORTA_MAT.V_ALMOXARIFADO A, VORTA_MAT.ESTOQUE E
 WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
   AND E.ATIVO = 1
   AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY A.NOME
)sql";

constexpr const char* kSqlMaterialAplicacao = R"sql(
SELECT NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA, M.TIPO_MATERIAL
  FROM VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
)sql";

constexpr const char* kSqlOrdemCompraAprovada = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OC, VORTA_MAT.ITEM_COMPRA IC
 WHERE IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
   AND IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA
   AND IC.APROVADO = 1
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlExcluiCustos = R"sql(
DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
)sql";

// The issued storage-remittance notes to the supplier's own customer entity
// that carry the item's material.
constexpr const char* kSqlPesquisaNotaRemessa = R"sql(
SELECT DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE C,
       VORTA_MAT.FORNECEDOR F, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
 WHERE NS.SITUACAO = 'I'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY NS.DATA_SAIDA
)sql";

// The items of the stored note (company, number, series, supplier) kept in a
// warehouse that a physical reception has used, with that warehouse's name.
constexpr const char* kSqlValidaNotaAlmoxarifado = R"sql(
SELECT (SELECT MIN(R.ID_RECEPCAO_PRODUTO)
          FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO R
         WHERE R.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO) ID_RECEPCAO_PRODUTO,
       I.CODIGO_ALMOXARIFADO ALMOXARIFADO_RECEPCAO, N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA,
       N.SERIE, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.DATA_EMISSAO, I.CODIGO_MATERIAL,
       A.NOME NOME_ALMOXARIFADO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.ALMOXARIFADO A
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.SERIE = :SERIE
   AND N.CODIGO_FORNECEDOR = :ENTIDADE
   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
   AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND EXISTS (SELECT 1
                 FROM VORTA_VEN.ITEM_RECEPCAO_PRODUTO R
                WHERE R.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO)
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA, I.SEQUENCIAL_ITEM_ENTRADA
)sql";

}  // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
  TQuery* item = MainTable;
  TQuery* nota = Nota();
  if (Texto(item, "CODIGO_MATERIAL").empty()) return true;
  auto recepcao = AbreQuery(kSqlValidaNotaAlmoxarifado,
                            {{"CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->Value()},
                             {"NOTA_ENTRADA", nota->FieldByName("NOTA_ENTRADA")->Value()},
                             {"SERIE", nota->FieldByName("SERIE")->Value()},
                             {"ENTIDADE", nota->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  if (recepcao->IsEmpty() ||
      Numero(item, "CODIGO_ALMOXARIFADO") == Numero(recepcao.get(), "ALMOXARIFADO_RECEPCAO") ||
      Numero(item, "CODIGO_MATERIAL") != Numero(recepcao.get(), "CODIGO_MATERIAL"))
    return true;
  const std::string modelo =
      "O Almoxarifado: %s - %s está Divergente do Almoxarifado %s - %s Informado nos Itens da Nota: %s Série: %s Emitida Dia: %s Por Favor, Verifique o Almoxarifado!";
  // The values fill the place-holders in order; a name that itself holds
  // "%s" is shown as typed.
  std::string mensagem;
  size_t de = 0;
  for (const std::string& valor :
       {DBEdit11->Text(), Texto(item, "NOME_ALMOXARIFADO"),
        Texto(recepcao.get(), "ALMOXARIFADO_RECEPCAO"), Texto(recepcao.get(), "NOME_ALMOXARIFADO"),
        Texto(recepcao.get(), "NOTA_ENTRADA"), Texto(recepcao.get(), "SERIE"),
        recepcao->FieldByName("DATA_EMISSAO")->AsString()}) {
    const size_t lugar = modelo.find("%s", de);
    mensagem += modelo.substr(de, lugar - de) + valor;
    de = lugar + 2;
  }
  Recusa(mensagem + modelo.substr(de), mtError);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  if (detalhe_->FsolicitarBoletimOcorrencia != 1) return;
  // The values of a note an occurrence bulletin stands on are the bulletin's.
  const bool comBoletim = detalhe_->Q_BO->Active() && !detalhe_->Q_BO->IsEmpty();
  if (comBoletim)
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
        "vinculado na Nota de Entrada ",
        mtWarning, {mbOK});
  for (TDBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) Habilita(e, !comBoletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject*) {
  if (!btnNotaRemessa->Enabled()) return;
  if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
  const Variant nota =
      PesquisaGlobal2(kSqlPesquisaNotaRemessa, 1, pgWordSearch, 1, 1,
                      {{"CODIGO_FORNECEDOR", Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                       {"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (nota.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("NOTA_REMESSA")->SetValue(nota);
  edtNotaRemessaExit(edtNotaRemessa);
}

std::string TF_Nota_Entrada_Detalhe_Item_Novo::ValidaAlmoxarifado(double material, double empresa,
                                                                  double almoxarifado) {
  auto q = AbreQuery(kSqlValidaAlmoxarifado, {{"CODIGO_EMPRESA", Variant(empresa)},
                                              {"CODIGO_MATERIAL", Variant(material)},
                                              {"CODIGO_ALMOXARIFADO", Variant(almoxarifado)}});
  if (q->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + NumeroSQL(almoxarifado) + " não pertence a empresa " +
                   NumeroSQL(empresa) + ", ou não pertence ao material " + NumeroSQL(material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
    return "";
  }
  if (Numero(q.get(), "ATIVO") == 0) {
    MessageDlg("Operação não permitida! Almoxarifado " + NumeroSQL(almoxarifado) +
                   " desativado para o Material " + NumeroSQL(material) +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return "";
  }
  return Texto(q.get(), "NOME");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly) return;
  TQuery* item = MainTable;
  const double empresa =
      item->State() == dsInsert ? Numero(Nota(), "CODIGO_EMPRESA") : Numero(item, "CODIGO_EMPRESA");
  const double almoxarifado = Numero(item, "CODIGO_ALMOXARIFADO");
  std::string nome;
  if (almoxarifado > 0) {
    nome = ValidaAlmoxarifado(Numero(item, "CODIGO_MATERIAL"), empresa, almoxarifado);
    if (nome.empty()) {
      if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
      Abort();
    }
  }
  if (!EmEdicao(item)) item->Edit();
  Define(item, "NOME_ALMOXARIFADO", nome.empty() ? Variant() : Variant(nome));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant codigo =
      PesquisaLista(kSqlPesquisaAlmoxarifado, 2,
                    {{"CODIGO_MATERIAL", MainTable->FieldByName("CODIGO_MATERIAL")->Value()},
                     {"CODIGO_EMPRESA", Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (codigo.IsNull() || MainTable->FieldByName("CODIGO_ALMOXARIFADO")->ReadOnly) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraAprovada(double material, double nota) {
  auto q = AbreQuery(kSqlOrdemCompraAprovada, {{"CODIGO_MATERIAL", Variant(material)},
                                               {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}});
  return Numero(q.get(), "QUANTIDADE") > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  TQuery* item = MainTable;
  auto material = AbreQuery(kSqlMaterialAplicacao,
                            {{"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()}});
  if (material->IsEmpty()) return;
  const std::string tipo = Texto(material.get(), "TIPO_MATERIAL");
  // The box holds the clerk's click until the record takes it.
  const bool marcada = cbTipoAplicacao->Checked() || Numero(item, "APLICACAO_DIRETA") == 1;
  if (tipo == "P" && marcada) {
    if (!EmEdicao(item)) item->Edit();
    Define(item, "APLICACAO_DIRETA", Variant(0));
    Recusa(
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta somente é permitido para Material e Serviço. Por favor verifique.",
        mtError);
  }
  if (tipo == "M" && EmEdicao(item) &&
      !ExisteOrdemCompraAprovada(Numero(item, "CODIGO_MATERIAL"),
                                 Numero(Nota(), "SEQUENCIAL_NOTA_ENTRADA"))) {
    if (Numero(material.get(), "APLICACAO_DIRETA") == 1) {
      Define(item, "APLICACAO_DIRETA", Variant(1));
      cbTipoAplicacao->SetEnabled(false);
    } else {
      cbTipoAplicacao->SetEnabled(true);
    }
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TObject*) {
  TQuery* item = MainTable;
  if (Q_Objeto_Custo_Empenho->Active() && !Q_Objeto_Custo_Empenho->IsEmpty() && Visible() &&
      !Novo) {
    if (!EmEdicao(item)) item->Edit();
    Define(item, "APLICACAO_DIRETA", Variant(1));
    Recusa(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
        mtError);
  }
  if (Visible()) {
    VerificaAplicacaoDireta();
    const double exigeObjeto = Numero(Q_Categoria, "OBJETO_CUSTO_ITEM_NOTA_ENTRADA");
    if (exigeObjeto != 0 || cbTipoAplicacao->Checked()) {
      TabSheet2->TabVisible = true;
      TabSheet2Show(TabSheet2);
    } else {
      TabSheet2->TabVisible = false;
      // The cost rows go with the item's transaction: dropping the item
      // brings them back.
      AbreTransacaoItem();
      ExecutaSQL(
          kSqlExcluiCustos,
          {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
           {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
           {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
      Reabre(Q_Objeto_Custo_Empenho,
             {{"SEQUENCIAL_NOTA_ENTRADA", item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
              {"CODIGO_MATERIAL", item->FieldByName("CODIGO_MATERIAL")->Value()},
              {"CODIGO_ALMOXARIFADO", item->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
    }
  }
  AjustaForm();
}

}  // namespace vorta
