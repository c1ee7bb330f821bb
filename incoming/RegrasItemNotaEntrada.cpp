// What a new incoming-note item starts from and the complement-chain walk
// of its average unit cost, for every detail screen of incoming notes.
#include "incoming/RegrasItemNotaEntrada.h"

#include <set>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/SqlItemEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlCreditosCategoria = R"sql(
Select /*PRG #1754*/ credita_ipi, credita_icms from vorta_mat.categoria_nota_entrada where sequencial_categoria_entrada = :sequencial
)sql";

constexpr const char* kSqlBaseICMS = R"sql(
SELECT DECODE(NVL(C.IMPORTACAO, 0), 1, 0, DECODE(NVL(C.NOTA_COMPLEMENTO, 0), 1, 0, 1)) BUSCA_BASE_ICMS
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlUltimoItemItemNotaEntrada = R"sql(
SELECT /*PRG #1754*/ I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_SITUACAO_TRIBUTARIA
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(X.SEQUENCIAL_ITEM_ENTRADA)
                                      FROM VORTA_MAT.ITEM_ENTRADA X
                                     WHERE X.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
)sql";

// Set to 0 on every new item: what the item screens show as empty amounts,
// rates and switches.
constexpr const char* kZerados[] = {"VALOR_UNITARIO_ITEM",
                                    "PERCENTUAL_DESCONTO_ITEM",
                                    "VALOR_DESCONTO_ITEM",
                                    "VALOR_MERCADORIA",
                                    "APLICACAO_DIRETA",
                                    "VALOR_BASE_DEPRECIACAO_BEM",
                                    "VIDA_UTIL_BEM",
                                    "TAXA_DEPRECIACAO_BEM",
                                    "VALOR_DEPRECIACAO_ACUMULADA",
                                    "VALOR_BASE_CIAP_BEM",
                                    "VALOR_ORIGINAL_CIAP_BEM",
                                    "GERAR_CIAP_BEM",
                                    "CREDITA_ICMS_ST",
                                    "BASE_CALCULO_ICMS_ST",
                                    "ALIQUOTA_ICMS_ST",
                                    "ALIQUOTA_REDUCAO_ICMS_ST",
                                    "VALOR_ICMS_ST",
                                    "DESPESAS_ACESSORIAS",
                                    "TRIBUTACAO_ALTERADA_MANUAL",
                                    "ALIQUOTA_PERCENTUAL_PIS",
                                    "ALIQUOTA_PERCENTUAL_COFINS",
                                    "CREDITO_PRESUMIDO_PIS_COFINS",
                                    "VALOR_PIS_NFE",
                                    "VALOR_COFINS_NFE",
                                    "BASE_CALCULO_PIS",
                                    "BASE_CALCULO_COFINS",
                                    "VALOR_ISS",
                                    "ALIQUOTA_ISS",
                                    "BASE_CALCULO_ISS",
                                    "BASE_CALCULO_IMPORTACAO",
                                    "VALOR_IMPOSTO_IMPORTACAO",
                                    "DESPESAS_ADUANEIRAS",
                                    "IOF",
                                    "DESTACA_IPI_BASE_CALCULO_ICMS",
                                    "DESCONTO_NOTA",
                                    "VALOR_ICMS_ST_RETIDO",
                                    "IMPRIME_OBS_LIVROS",
                                    "IMPORT_VALOR_ADICIONAL_RENOV",
                                    "NAO_CONSIDERA_DESCONTO",
                                    "LIBERADO_VALOR_ICMS_NFE1",
                                    "LIBERADO_VALOR_IPI_NFE1",
                                    "LIBERADO_VALOR_PIS_NFE1",
                                    "LIBERADO_VALOR_COFINS_NFE1",
                                    "LIBERADO_VALOR_ISS1",
                                    "LIBERA_RETENCAO_PRINCIPAL",
                                    "LIBERA_RETENCAO_ADICIONAL",
                                    "BASE_DIFERENCIAL_ALIQUOTA",
                                    "LIBERA_BASE_DIF_ALIQUOTA",
                                    "ICMS_DIFERIDO",
                                    "ALIQUOTA_DESONERACAO",
                                    "VALOR_DESONERACAO",
                                    "LIBERA_VALOR_DESONERACAO1",
                                    "VALOR_ICMS_DESTACADO_NFE",
                                    "ALIQUOTA_ESTADO_ORIGEM",
                                    "VALOR_DIFERENCIAL_ALIQUOTA",
                                    "PREV_POSSUI_CONTRIBUICAO"};

constexpr const char* kSqlNFComplementar = R"sql(
SELECT NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA, NE2.SERIE,
       NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,
       DECODE(NVL(C2.DEVOLUCAO, 0), 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) COD_CLI_FOR,
       NVL(C2.DEVOLUCAO, 0) DEVOLUCAO
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.NOTA_ENTRADA NE2, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C2
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE.CODIGO_EMPRESA = :EMPRESA
   AND NE2.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
   AND NE2.SERIE_COMPLEMENTO = NE.SERIE
   AND C2.SEQUENCIAL_CATEGORIA_ENTRADA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA
   AND :CLI_FOR = DECODE(:DEVOLUCAO, 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE)
 ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlNFOrigem = R"sql(
SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,
       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) COD_CLI_FOR,
       NVL(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM VORTA_MAT.NOTA_ENTRADA NE2, VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NE2.CODIGO_EMPRESA = :EMPRESA
   AND NE.CODIGO_EMPRESA = NE2.CODIGO_EMPRESA
   AND NE.NOTA_ENTRADA = NE2.NOTA_COMPLEMENTO
   AND NE.SERIE = NE2.SERIE_COMPLEMENTO
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
   AND :CLI_FOR = DECODE(:DEVOLUCAO, 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE)
 ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlNFItem = R"sql(
SELECT I.*, N.CODIGO_INDICE, N.DATA_EMISSAO, N.CODIGO_EMPRESA,
       N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlEtiquetasImpressas = R"sql(
SELECT /*PRG #1754*/ * FROM VORTA_MAT.LOTE_VALIDADE WHERE ETIQUETA_IMPRESSA = 1 AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

constexpr const char* kSqlAjusteRecepcao = R"sql(
select 1 from vorta_mat.conta_corrente_estoque_ajuste WHERE codigo_material = :codigo_material AND sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
)sql";

void DefineItemNotaEntrada(TDataSet& d, const char* campo, const Variant& valor) {
  if (TField* f = d.FindField(campo)) f->SetValue(valor);
}

// One note of the chain and who issued it.
struct Elo {
  Variant sequencial, empresa, devolucao, cliFor;
};

bool Proximo(const char* sql, Elo& e) {
  auto q = AbreQuery(sql, {{"EMPRESA", e.empresa},
                           {"SEQUENCIAL_NOTA_ENTRADA", e.sequencial},
                           {"DEVOLUCAO", e.devolucao},
                           {"CLI_FOR", e.cliFor}});
  if (q->IsEmpty()) return false;
  e.sequencial = q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  e.empresa = q->FieldByName("CODIGO_EMPRESA")->Value();
  e.cliFor = q->FieldByName("COD_CLI_FOR")->Value();
  e.devolucao = q->FieldByName("DEVOLUCAO")->Value();
  return true;
}

}  // namespace

void PreencheNovoItemEntrada(TDataSet& d, const Variant& nota, const Variant& categoria,
                             const std::function<void()>& SaidaCFOP) {
  auto creditos = AbreQuery(kSqlCreditosCategoria, {{"SEQUENCIAL", categoria}});
  if (!creditos->IsEmpty()) {
    DefineItemNotaEntrada(d, "CREDITA_ICMS", creditos->FieldByName("CREDITA_ICMS")->Value());
    DefineItemNotaEntrada(d, "CREDITA_IPI", creditos->FieldByName("CREDITA_IPI")->Value());
  } else {
    DefineItemNotaEntrada(d, "CREDITA_ICMS", Variant(1));
    DefineItemNotaEntrada(d, "CREDITA_IPI", Variant(0));
  }
  DefineItemNotaEntrada(d, "CREDITA_PIS", Variant(0));
  DefineItemNotaEntrada(d, "CREDITA_COFINS", Variant(0));
  DefineItemNotaEntrada(d, "SEQUENCIAL_NOTA_ENTRADA", nota);
  DefineItemNotaEntrada(d, "SEQUENCIAL_ITEM_ENTRADA",
                        Variant(ProximoSequencial("vorta_mat.sq_item_entrada")));
  for (const char* campo : kZerados) DefineItemNotaEntrada(d, campo, Variant(0));
  for (const char* campo :
       {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"})
    DefineItemNotaEntrada(d, campo, Variant(1));
  DefineItemNotaEntrada(
      d, "CREDITA_DIFERENCIAL_ALIQUOTA",
      BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "CREDITA_DIFERENCIAL_ALIQUOTA",
                      "SEQUENCIAL_CATEGORIA_ENTRADA", categoria));
  auto ultimo = AbreQuery(kSqlUltimoItemItemNotaEntrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (!ultimo->IsEmpty()) {
    if (!ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
      DefineItemNotaEntrada(d, "CODIGO_NATUREZA_OPERACAO",
                            ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value());
      if (SaidaCFOP) SaidaCFOP();
    }
    if (!ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->IsNull())
      DefineItemNotaEntrada(d, "CODIGO_SITUACAO_TRIBUTARIA",
                            ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->Value());
  }
  DefineItemNotaEntrada(d, "SITUACAO_TRIBUTARIA_PIS", Variant("70"));
  DefineItemNotaEntrada(d, "SITUACAO_TRIBUTARIA_COFINS", Variant("70"));
}

void ConfirmaExclusaoItemEntrada(TDataSet& d) {
  const Variant item = d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  if (!AbreQuery(kSqlEtiquetasImpressas, {{"SEQUENCIAL_ITEM_ENTRADA", item}})->IsEmpty() &&
      MessageDlg(
          "Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão ser substituídas!Deseja continuar?",
          mtConfirmation, mbYesNo) != mrYes)
    Abort();
  if (!AbreQuery(kSqlAjusteRecepcao,
                 {{"CODIGO_MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()},
                  {"SEQUENCIAL_NOTA_ENTRADA", d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}})
           ->IsEmpty() &&
      MessageDlg(
          "Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar?",
          mtConfirmation, mbYesNo) != mrYes)
    Abort();
}

void ExcluiDependentesItemEntrada(TDataSet& d) {
  const Variant item = d.FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
  for (const char* sql :
       {kSqlExcluiAdicoesItemEntrada, kSqlExcluiBensItemEntrada, kSqlExcluiLocalizacoesItemEntrada})
    ExecutaSQL(sql, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  ExecutaSQL(kSqlExcluiAjusteRecepcaoItemEntrada,
             {{"CODIGO_MATERIAL", d.FieldByName("CODIGO_MATERIAL")->Value()},
              {"SEQUENCIAL_NOTA_ENTRADA", d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

double CustoMedioCadeiaNotaEntrada(TQuery* nota, TDataSet* item, const Variant& material,
                                   const CustoItemNotaEntrada& custo) {
  const double s0 = ValorOuZero(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Elo e{Variant(s0), nota->FieldByName("CODIGO_EMPRESA")->Value(), Variant(0), Variant()};
  if (s0 != 0)
    e.devolucao = Variant(ValorOuZero(BuscaValorCampo(
        "VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DEVOLUCAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
        nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())));
  e.cliFor =
      nota->FieldByName(ValorOuZero(e.devolucao) != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")
          ->Value();

  // Notes that complement one another in a circle would walk for ever: each
  // walk stops at a note it has already passed.
  std::set<double> vistas{s0};
  for (Elo seguinte = e; Proximo(kSqlNFComplementar, seguinte) &&
                         vistas.insert(ValorOuZero(seguinte.sequencial)).second;)
    e = seguinte;
  double soma = 0, quantidade = 0;
  std::set<double> custeadas;
  for (;;) {
    const double s = ValorOuZero(e.sequencial);
    if (!custeadas.insert(s).second) break;
    if (s != s0) {
      auto linhas = AbreQuery(
          kSqlNFItem, {{"SEQUENCIAL_NOTA_ENTRADA", e.sequencial}, {"CODIGO_MATERIAL", material}});
      if (!linhas->IsEmpty()) soma = ArredondaFormato(soma + custo(linhas.get(), quantidade));
    } else {
      DefineItemNotaEntrada(*item, "CODIGO_EMPRESA", nota->FieldByName("CODIGO_EMPRESA")->Value());
      DefineItemNotaEntrada(*item, "TOTAL_PRODUTOS_NOTA",
                            nota->FieldByName("TOTAL_PRODUTOS")->Value());
      DefineItemNotaEntrada(*item, "DESCONTOS_NOTA", nota->FieldByName("DESCONTOS")->Value());
      DefineItemNotaEntrada(*item, "DESPESAS_ACESSORIAS_NOTA",
                            nota->FieldByName("DESPESAS_ACESSORIAS")->Value());
      DefineItemNotaEntrada(*item, "FRETE_NOTA", nota->FieldByName("FRETE")->Value());
      soma = ArredondaFormato(soma + custo(item, quantidade));
    }
    if (!Proximo(kSqlNFOrigem, e)) break;
  }
  return soma / (quantidade == 0 ? 1 : quantidade);
}

bool BuscaBaseICMSNotaEntrada(const Variant& nota) {
  auto q = AbreQuery(kSqlBaseICMS, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  return !q->IsEmpty() && ValorOuZero(q->FieldByName("BUSCA_BASE_ICMS")->Value()) == 1;
}

int CategoriaCreditaICMSEntrada(const Variant& categoria) {
  try {
    auto q = AbreQuery(kSqlCreditosCategoria, {{"SEQUENCIAL", categoria}});
    if (q->IsEmpty()) return 1;
    return static_cast<int>(ValorOuZero(q->FieldByName("CREDITA_ICMS")->Value()));
  } catch (const EDatabaseError&) {
    // A category that cannot be read credits, as a new item does.
    return 1;
  }
}

void DefineSeMudou(TDataSet& d, const char* campo, const Variant& valor) {
  TField* f = d.FindField(campo);
  if (!f) return;
  const Variant atual = f->Value();
  if (atual == valor) return;
  // A new item is written whole: a figure worked out as 0 is a 0, not "no
  // value", for the books and the exports. A stored item's empty figure
  // stays empty, so that recomputing it unchanged leaves nothing to save.
  if (d.State() != dsInsert && atual.IsNull() && valor.IsNumeric() && valor.AsFloat() == 0) return;
  f->SetValue(valor);
}

void AplicaCreditosCFOPItemEntrada(TDataSet& item, TDataSet& creditos, const std::string& cfop,
                                   bool mudou, TWinControl* foco) {
  if (creditos.IsEmpty() || creditos.FieldByName("CODIGO_BASE_CREDITO")->IsNull() ||
      creditos.FieldByName("CODIGO_TIPO_CREDITO")->IsNull()) {
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
    for (const char* f : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                          "DESCRICAO_TIPO_CREDITO"})
      DefineSeMudou(item, f, Variant());
    Recusa(
        "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
        "Natureza de Operação, para o CFOP " +
            cfop + "! Por favor, verifique!",
        mtError, foco);
  }
  if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
  if (mudou || item.FieldByName("CODIGO_BASE_CREDITO")->IsNull())
    for (const char* f : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO"})
      DefineSeMudou(item, f, creditos.FieldByName(f)->Value());
  if (mudou || item.FieldByName("CODIGO_TIPO_CREDITO")->IsNull())
    for (const char* f : {"CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
      DefineSeMudou(item, f, creditos.FieldByName(f)->Value());
}

void AplicaICMSItemEntrada(TDataSet& item, TDataSet& nota, const ParametrosICMSItemEntrada& p,
                           double& despesas, double& desconto) {
  auto n = [](TDataSet& d, const char* campo) { return NumeroCampo(&d, campo); };
  double aliquota = n(item, "ICMS");
  double reducao = n(item, "REDUCAO_ICMS");
  double base = n(item, "BASE_CALCULO_ICMS");
  double valor = n(item, "VALOR_ICMS_NFE");
  despesas = n(item, "DESPESAS_ACESSORIAS");
  desconto = n(item, "DESCONTO_NOTA");
  const double ipiNaBase = n(item, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? n(item, "VALOR_IPI") : 0;
  CalculaICMSItemEntrada(aliquota, reducao, base, n(item, "ICMS_DIFERIDO"), p.situacaoEspecial,
                         p.ignoraDesconto, n(item, "SEQUENCIAL_ITEM_ENTRADA"),
                         n(nota, "SEQUENCIAL_NOTA_ENTRADA"), 1, p.atualizaBase ? 1 : 0, valor,
                         despesas, desconto, 1, static_cast<int>(n(item, "CODIGO_TIPO_TRIBUTACAO")),
                         ipiNaBase, n(item, "VALOR_FRETE"), n(nota, "DESPESAS_ACESSORIAS"),
                         p.totalNota, n(item, "VALOR_MERCADORIA"), p.descontoNota);
  DefineSeMudou(item, "ICMS", Variant(aliquota));
  DefineSeMudou(item, "REDUCAO_ICMS", Variant(reducao));
  if (BuscaBaseICMSNotaEntrada(item.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()) ||
      n(item, "BASE_CALCULO_ICMS") == 0)
    DefineSeMudou(item, "BASE_CALCULO_ICMS", Variant(base));
  // A deferred part leaves the tax with more than cents; the item keeps its
  // ICMS in cents, as the database stores it.
  if (p.atualizaValor) DefineSeMudou(item, "VALOR_ICMS_NFE", Variant(ArredondaBanco(2, valor)));
  DefineSeMudou(item, "DESPESAS_ACESSORIAS", Variant(despesas));
  DefineSeMudou(item, "DESCONTO_NOTA", Variant(desconto));
  DefineSeMudou(item, "CODIGO_TIPO_TRIBUTACAO", Variant(p.tipoTributacao));
}

}  // namespace vorta
