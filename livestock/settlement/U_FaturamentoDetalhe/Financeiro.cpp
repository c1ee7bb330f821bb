// What a settlement's save writes after its note: the advances chosen for
// it attached to the note, its payment forms rebuilt from the order's
// terms, the difference between its net value and the instalments already
// on payables given to the first of them, and the producers' ICMS on the
// note.
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTextoSQL.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The advances this connection chose for the order: financial ones, those
// paid by a payable title and the others.

const char* const kSqlInsereAdiantamentoTitulo = R"sql(
 INSERT INTO /*PRG# 3321*/ vorta_pec.adiantamento_nota_entrada
   (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor,
    sequencial_titulo_pagar)
 VALUES (vorta_pec.sq_adiantamento_nota_entrada.nextval, :sequencial_nota_entrada,
         :codigo_empenho, :valor, :sequencial_titulo_pagar)
)sql";

const char* const kSqlInsereAdiantamento = R"sql(
 INSERT INTO /*PRG# 3321*/ vorta_pec.adiantamento_nota_entrada
   (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor,
    id_adiantamento_compra_gado)
 VALUES (vorta_pec.sq_adiantamento_nota_entrada.nextval, :sequencial_nota_entrada,
         :codigo_empenho, :valor, :id_adiantamento_compra_gado)
)sql";

const char* const kSqlTituloNaNota = R"sql(
UPDATE /*PRG# 3321*/ VORTA_FIN.TITULO_PAGAR   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlExcluiFormasPagamento = R"sql(
 Delete /*PRG# 3321*/ From VORTA_PEC.ACERTO_FORMA_PAGAMENTO  Where ID_ACERTO = :ID_ACERTO    and NVL(NOTA_OCORRENCIA_COMPLEMENTO,0) = 0  
)sql";

const char* const kSqlInsereFormaPagamento = R"sql(
insert into /*PRG# 3321*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, VALOR_OCORRENCIA, VALOR_ADIANTAMENTO, CODIGO_EMPENHO, SITUACAO_PAGAMENTO,
   SEQUENCIAL_NOTA_ENTRADA)
values
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   :DATA, :PERCENTAGEM, :VALOR, :VALOR_OCORRENCIA, :VALOR_ADIANTAMENTO, :CODIGO_EMPENHO, 'C',
   :SEQUENCIAL_NOTA_ENTRADA)
)sql";

// Per kind and note, the payment forms whose payable belongs to the
// settlement's note (A) or its complement (C).
const char* const kSqlAcertoTitulos = R"sql(
SELECT /*PRG# 3321*/ 'A' TIPO, A.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,
       MIN(F.SEQUENCIAL_TITULO_PAGAR) SEQUENCIAL_TITULO_PAGAR, SUM(F.VALOR) VALOR_TITULOS
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
 WHERE A.ID_ACERTO = :ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 GROUP BY A.SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'C', A.SEQUENCIAL_NOTA_COMPLEMENTO, MIN(F.SEQUENCIAL_TITULO_PAGAR), SUM(F.VALOR)
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
 WHERE A.ID_ACERTO = :ID_ACERTO AND T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_COMPLEMENTO
 GROUP BY A.SEQUENCIAL_NOTA_COMPLEMENTO
)sql";

const char* const kSqlAjustaParcela = R"sql(
 UPDATE /*PRG# 3321*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO    SET VALOR = VALOR + :DIFERENCA  WHERE ID_ACERTO = :ID_ACERTO    AND SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

const char* const kSqlItemNota = R"sql(
SELECT /*PRG# 3321*/ i.id_especie_gado FROM vorta_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// The producers' notes of the order and farm for one species, with the ICMS
// of all of them; the settlement's own only, unless ID_ACERTO is 0.
const char* const kSqlNotaFiscalProdutorEspecie = R"sql(
SELECT /*PRG# 3321*/ N.ID_NOTA_FISCAL_PRODUTOR, N.NUMERO_NOTA_FISCAL_PRODUTOR,
       SUM(SUM(I.VALOR_ICMS)) OVER () VALOR_ICMS
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
  JOIN VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN VORTA_PEC.PAUTA_COMPRA_GADO PA ON PA.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND PA.UF = :UF
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND I.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND (:ID_ACERTO = 0 OR NVL(N.ID_ACERTO, 0) = :ID_ACERTO)
/*FILTRO*/
 GROUP BY N.ID_NOTA_FISCAL_PRODUTOR, N.NUMERO_NOTA_FISCAL_PRODUTOR
)sql";

const char* const kSqlIcmsFreteRecOrigem = R"sql(
SELECT /*PRG# 3321*/ NVL(SUM(N.VALOR_ICMS_FRETE_REC_ORIGEM), 0) VALOR_ICMS_FRETE_REC_ORIGEM
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND (:ID_ACERTO = 0 OR NVL(N.ID_ACERTO, 0) = :ID_ACERTO)
)sql";

const char* const kSqlIcmsRecOrigem = R"sql(
 begin
   begin
     vorta.pkg_rpl.enable_replication_mode;
     update /*PRG# 3321*/ vorta_mat.nota_entrada
        set icms_rec_origem = :icms_rec_origem
      where sequencial_nota_entrada = :sequencial_nota_entrada ;
     vorta.pkg_rpl.disable_replication_mode;
   exception when others then
     vorta.pkg_rpl.disable_replication_mode;
     raise;
   end;
 end;
)sql";

std::string MensagemFinanceiro(const Exception& e) { return e.what(); }

}  // namespace

void TF_FaturamentoDetalhe::MontaDatasetsFinanceiro() {
  Q_TempAdiantamentoNotaEntrada =
      QueryDaTela(this, "Q_TempAdiantamentoNotaEntrada", kSqlAdiantamentosEscolhidos);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("titulo_pagar", ftFloat);
  Q_TempAdiantamentoNotaEntrada->SetFieldType("Empenho", ftString, 100);
  Q_AcertoTitulos = QueryDaTela(this, "Q_AcertoTitulos", kSqlAcertoTitulos);
  Q_AcertoTitulos->SetFieldType("TIPO", ftString, 1);
  for (const char* c : {"SEQUENCIAL_NOTA", "SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULOS"})
    Q_AcertoTitulos->SetFieldType(c, ftFloat);
  Q_ItemNota = QueryDaTela(this, "Q_ItemNota", kSqlItemNota);
  Q_NotaFiscalProdutorEspecie =
      QueryDaTela(this, "Q_NotaFiscalProdutorEspecie", kSqlNotaFiscalProdutorEspecie);
  Q_NotaFiscalProdutorEspecie->SetFieldType("VALOR_ICMS", ftFloat);
  Q_NotaFiscalProdutorICMSFreteRecOrigem =
      QueryDaTela(this, "Q_NotaFiscalProdutorICMSFreteRecOrigem", kSqlIcmsFreteRecOrigem);
  Q_NotaFiscalProdutorICMSFreteRecOrigem->SetFieldType("VALOR_ICMS_FRETE_REC_ORIGEM", ftFloat);
}

void TF_FaturamentoDetalhe::FinanceiroAcerto() {
  if (!gerando_acerto || !(nota_entrada > 0)) return;
  TDataSet* oc = F_FaturamentoEntrada->MainTable;
  Q_TempAdiantamentoNotaEntrada->Close();
  Q_TempAdiantamentoNotaEntrada->ParamByName("id_ordem_compra_gado").SetValue(OrdemCompra());
  Q_TempAdiantamentoNotaEntrada->Open();
  TQuery* t = Q_TempAdiantamentoNotaEntrada;
  for (t->First(); !t->Eof() && gera_financeiro == 1; t->Next()) {
    try {
      if (NumeroCampo(t, "titulo_pagar") == 1) {
        ExecutaSQL(kSqlInsereAdiantamentoTitulo,
                   {{"sequencial_nota_entrada", Variant(nota_entrada)},
                    {"codigo_empenho", t->FieldByName("codigo_empenho")->AsVariant()},
                    {"valor", t->FieldByName("valor")->AsVariant()},
                    {"sequencial_titulo_pagar",
                     t->FieldByName("id_adiantamento_compra_gado")->AsVariant()}});
        ExecutaSQL(kSqlTituloNaNota,
                   {{"SEQUENCIAL_NOTA_ENTRADA", Variant(nota_entrada)},
                    {"SEQUENCIAL_TITULO_PAGAR",
                     t->FieldByName("id_adiantamento_compra_gado")->AsVariant()}});
      } else {
        ExecutaSQL(kSqlInsereAdiantamento,
                   {{"sequencial_nota_entrada", Variant(nota_entrada)},
                    {"codigo_empenho", t->FieldByName("codigo_empenho")->AsVariant()},
                    {"valor", t->FieldByName("valor")->AsVariant()},
                    {"id_adiantamento_compra_gado",
                     t->FieldByName("id_adiantamento_compra_gado")->AsVariant()}});
      }
    } catch (const Exception& e) {
      throw Exception("Erro ao incluir Adiantamento Nota Entrada: \r" + MensagemFinanceiro(e));
    }
  }
  try {
    LimpaAdiantamentosEscolhidos();
  } catch (const Exception& e) {
    throw Exception(
        "Erro ao excluir ao Excluir o registro temporário Adiantamento Nota Entrada: \r" +
        MensagemFinanceiro(e));
  }

  AbreFormaPagamentoOC(DataFaturamento());
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  ExecutaSQL(kSqlExcluiFormasPagamento, {{"ID_ACERTO", acerto}});
  const double ocorrencia = ValorOcorrencia(ValorOuZero(acerto));
  const double liquido = NumeroCampo(Q_Acerto, "VALOR_LIQUIDO");
  if (!(liquido > 0) || Q_FormaPagamentoOC->IsEmpty() || gera_financeiro != 1) return;
  const bool transferencia = NumeroCampo(oc, "COMPRA_TRANSFERENCIA") == 1;
  if (transferencia) {
    if (NumeroCampo(Q_Parametros, "ESPECIE_TRANSFERENCIA") == 0) {
      MessageDlg(
          "ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de "
          "Gado, na aba geral ",
          mtError, {mbOK});
      throw EAbort();
    }
    if (NumeroCampo(Q_Parametros, "EMPENHO_TRANSFERENCIA") == 0) {
      MessageDlg(
          "ATENÇÃO: Informar o Empenho Transferência no cadastro de Parâmetro Compra de "
          "Gado, na aba geral ",
          mtError, {mbOK});
      throw EAbort();
    }
  }
  const Variant vista = ValorConfiguracao("EMPENHO_A_VISTA");
  const Variant prazo = ValorConfiguracao("EMPENHO_A_PRAZO");
  TQuery* f = Q_FormaPagamentoOC;
  for (f->First(); !f->Eof(); f->Next()) {
    const double porcentagem = NumeroCampo(f, "PORCENTAGEM");
    acerto_forma_pagamento = ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO");
    TDateTime vencimento{};
    TryStrToDate(f->FieldByName("Data_Vencimento")->AsString(), vencimento);
    try {
      ExecutaSQL(kSqlInsereFormaPagamento,
                 {{"ID_ACERTO_FORMA_PAGAMENTO", Variant(acerto_forma_pagamento)},
                  {"ID_ACERTO", acerto},
                  {"CODIGO_FORMA_PAGAMENTO", f->FieldByName("CODIGO_FORMA_PAGAMENTO")->AsVariant()},
                  {"SEQUENCIAL_ESPECIE_TITULO",
                   transferencia ? Q_Parametros->FieldByName("ESPECIE_TRANSFERENCIA")->AsVariant()
                                 : f->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant()},
                  {"DATA", Variant(vencimento)},
                  {"PERCENTAGEM", Variant(porcentagem)},
                  {"VALOR", Variant(ValorParcela(porcentagem, liquido))},
                  {"VALOR_OCORRENCIA", Variant(ValorParcela(porcentagem, ocorrencia))},
                  {"VALOR_ADIANTAMENTO",
                   Variant(ValorParcela(porcentagem, NumeroCampo(Q_Acerto, "VALOR_ADIANTAMENTO")))},
                  {"CODIGO_EMPENHO",
                   transferencia ? Q_Parametros->FieldByName("EMPENHO_TRANSFERENCIA")->AsVariant()
                   : f->FieldByName("FORMA_PAGAMENTO")->AsString() == "VI" ? vista
                                                                           : prazo},
                  {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota_entrada)}});
    } catch (const Exception& e) {
      throw Exception("Erro ao Incluir A forma de pagamento do acerto: \r" + MensagemFinanceiro(e));
    }
  }
}

void TF_FaturamentoDetalhe::AjustaParcelasEIcms() {
  TF_ItemFaturamentoDetalhe* item = F_ItemFaturamentoDetalhe;
  const Variant lembrada =
      item->Q_FormaPagamento->Active() && !item->Q_FormaPagamento->IsEmpty()
          ? item->Q_FormaPagamento->FieldByName("ID_ACERTO_FORMA_PAGAMENTO")->AsVariant()
          : Variant();
  const Variant acerto = Q_Acerto->FieldByName("ID_ACERTO")->AsVariant();
  Q_AcertoTitulos->Close();
  Q_AcertoTitulos->ParamByName("ID_ACERTO").SetValue(acerto);
  Q_AcertoTitulos->Open();
  const double ocorrencia = ValorOcorrencia(ValorOuZero(acerto));
  for (Q_AcertoTitulos->First(); !Q_AcertoTitulos->Eof(); Q_AcertoTitulos->Next()) {
    const double diferenca =
        DiferencaParcelas(NumeroCampo(Q_Acerto, "VALOR_LIQUIDO"),
                          NumeroCampo(Q_AcertoTitulos, "VALOR_TITULOS"), ocorrencia);
    if (diferenca != 0 && gera_financeiro == 1)
      ExecutaSQL(kSqlAjustaParcela,
                 {{"DIFERENCA", Variant(diferenca)},
                  {"ID_ACERTO", acerto},
                  {"SEQUENCIAL_TITULO_PAGAR",
                   Q_AcertoTitulos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsVariant()}});
  }
  item->AbreFormaPagamento();
  if (!lembrada.IsNull()) item->Q_FormaPagamento->Locate("ID_ACERTO_FORMA_PAGAMENTO", lembrada);

  // The producers' ICMS of the note's species.
  if (!(nota_entrada > 0)) return;
  const bool doAcerto = NumeroCampo(Q_Parametros, "GERA_ICMS_NFP") == 1;
  const std::string uf = Q_UF_PropriedadeRural->Active() && !Q_UF_PropriedadeRural->IsEmpty()
                             ? Q_UF_PropriedadeRural->FieldByName("uf")->AsString()
                             : std::string();
  const Variant propriedade = Q_Acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant();
  double total = 0;
  auto itens = AbreQuery(kSqlItemNota, {{"sequencial_nota_entrada", Variant(nota_entrada)}});
  const std::vector<std::string> numeros =
      SeparaTexto(Q_Acerto->FieldByName("NOTA_FISCAL_PRODUTOR")->AsString(), ",");
  for (itens->First(); !itens->Eof(); itens->Next()) {
    TQuery* q = Q_NotaFiscalProdutorEspecie;
    q->Close();
    q->SQL.SetText(kSqlNotaFiscalProdutorEspecie);
    std::vector<std::string> marcadores;
    for (size_t k = 0; k < numeros.size(); ++k)
      if (!Trim(numeros[k]).empty()) marcadores.push_back(":NFP" + std::to_string(k));
    if (!marcadores.empty()) {
      std::string filtro = "   AND N.NUMERO_NOTA_FISCAL_PRODUTOR IN (";
      for (size_t k = 0; k < marcadores.size(); ++k) filtro += (k ? ", " : "") + marcadores[k];
      SubstituiNoSQL(q, "/*FILTRO*/", filtro + ")");
    }
    for (size_t k = 0; k < numeros.size(); ++k)
      if (!Trim(numeros[k]).empty())
        q->ParamByName("NFP" + std::to_string(k))
            .SetValue(Variant(TextoParaValor(Trim(numeros[k]), 0)));
    q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
    q->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
    q->ParamByName("ID_ESPECIE_GADO").SetValue(itens->FieldByName("id_especie_gado")->AsVariant());
    q->ParamByName("UF").SetValue(Variant(uf));
    q->ParamByName("ID_ACERTO").SetValue(doAcerto ? acerto : Variant(0));
    q->Open();
    if (!q->IsEmpty()) total += NumeroCampo(q, "VALOR_ICMS");
  }
  TQuery* frete = Q_NotaFiscalProdutorICMSFreteRecOrigem;
  frete->Close();
  frete->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(OrdemCompra());
  frete->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
  frete->ParamByName("ID_ACERTO").SetValue(doAcerto ? acerto : Variant(0));
  frete->Open();
  total += NumeroCampo(frete, "VALOR_ICMS_FRETE_REC_ORIGEM");
  ExecutaSQL(kSqlIcmsRecOrigem, {{"icms_rec_origem", Variant(total)},
                                 {"sequencial_nota_entrada", Variant(nota_entrada)}});
}

}  // namespace vorta
