/*
 * Runs the checks and lookups behind a note's child lists, working on the dataset row the caller
 * is editing. A typical check reads the row, queries through AbreQuery with bound parameters, and
 * either copies the found values into the row or stops through Recusa. Later steps rely on Recusa
 * not returning, so the order of the checks decides which message the user sees. Row changes stay
 * in the dataset for the caller to post; IncluiPelaTabela is the one routine here that executes a
 * writing statement. No state is kept between calls, so each answer reflects what the database
 * holds at that moment.
 */
#include "incoming/ListasNotaEntrada.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta::listas_nota_entrada {

namespace {

constexpr const char* kSqlOrdensDaNota = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Matches on the three columns that identify a link, so the count tells whether that exact order
// is already stored for the note.
constexpr const char* kSqlOrdemNaNota = R"sql(
SELECT COUNT(*)
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
)sql";

constexpr const char* kSqlItensDaNota = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Any order of the supplier family with the document number, whatever its
// state: the first one is the one linked.
constexpr const char* kSqlOrdemDaFamilia = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,
       SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                     FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                          VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                    WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                      AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                      AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                      AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                  VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                      O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
   AND TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)
   AND (F.CGC = :CNPJ
        OR F.CGC_MATRIZ = (SELECT MAX(F2.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)
        OR F.CGC = (SELECT MAX(F3.CGC_MATRIZ) FROM VORTA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)
        OR F.CGC_MATRIZ = :CNPJ)
 ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
)sql";

// NVL turns an unset flag into 0, and the caller enables the issue-date check only on exactly 1.
constexpr const char* kSqlValidaEmissao = R"sql(
SELECT NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0) FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The last condition leaves out the row being edited, which would otherwise report itself as a
// duplicate. In Oracle a comparison with NULL is never true, so the row needs its
// ID_NOTA_ENTRADA_INVOICE before this runs, or no duplicate is found.
constexpr const char* kSqlInvoiceRepetida = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_INVOICE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ID_INVOICE = :ID_INVOICE
   AND ID_NOTA_ENTRADA_INVOICE <> :ID_NOTA_ENTRADA_INVOICE
)sql";

// The outer join keeps an invoice that has no sales order; its DESCRICAO then comes back null.
constexpr const char* kSqlInvoice = R"sql(
SELECT I.ID_INVOICE, I.NUMERO_INVOICE, I.ID_ORDEM_VENDA, OV.DESCRICAO
  FROM VORTA_VEN.INVOICE I, VORTA_VEN.ORDEM_VENDA OV
 WHERE I.ID_INVOICE = :ID_INVOICE
   AND OV.ID_ORDEM_VENDA (+) = I.ID_ORDEM_VENDA
)sql";

constexpr const char* kSqlTotalInvoices = R"sql(
SELECT SUM(VALOR) FROM VORTA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Needs both sides: a distribution line of the note with this empenho, and an item cost object of
// the same note and empenho. A line typed by hand for an empenho no item charges gives no row.
constexpr const char* kSqlValidaAlteracaoDistribuicao = R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_ENTRADA_CUSTO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EXISTS (SELECT 1 FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO)
)sql";

// USER is the Oracle session user, so the rights follow the database login and not a parameter.
constexpr const char* kSqlPermissoesUsuario = R"sql(
SELECT NVL(F.PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE_EXCLUIR_DISTRIB_FIN,
       NVL(F.ALTERAR_DISTRIBUICAO, 0) ALTERAR_DISTRIBUICAO
  FROM VORTA_RH.FUNCIONARIO F
 WHERE F.USERNAME = USER
)sql";

constexpr const char* kSqlIncluiPelaTabela = R"sql(
BEGIN vorta_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada); END;
)sql";

constexpr const char* kSqlBemNaNota = R"sql(
SELECT O.ID_BEM FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.ID_BEM = :ID_BEM
)sql";

// An ungrouped COUNT(*) returns one row even when nothing matches, so Fields(0) can be read
// without an IsEmpty test.
int ContaListasNotaEntrada(const char* sql, const Variant& nota) {
  return static_cast<int>(
      ValorOuZero(AbreQuery(sql, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->Fields(0)->Value()));
}

Variant CampoListasNotaEntrada(TDataSet& ds, const char* nome) {
  return ds.FieldByName(nome)->Value();
}

}  // namespace

int OrdensDaNota(const Variant& Nota) { return ContaListasNotaEntrada(kSqlOrdensDaNota, Nota); }
int ItensDaNota(const Variant& Nota) { return ContaListasNotaEntrada(kSqlItensDaNota, Nota); }

// VerificaOrdemEntregue asks this only while inserting: an edited row with an unchanged key would
// find its own stored link and be refused.
bool OrdemEntregueNaNota(const Variant& Nota, const Variant& Ano, const Variant& Numero) {
  return ValorOuZero(AbreQuery(kSqlOrdemNaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Nota},
                                                 {"ANO_ORDEM_COMPRA", Ano},
                                                 {"NUMERO_ORDEM_COMPRA", Numero}})
                         ->Fields(0)
                         ->Value()) > 0;
}

// Nota supplies the supplier, category and issue date, while Linha supplies the typed code and
// receives the order's data. Both must stand on the right row before the call.
void VerificaOrdemEntregue(TDataSet& d, TDataSet& n, bool PermiteVariasOrdens) {
  const std::string numero = Trim(d.FieldByName("NUMERO_ORDEM")->AsString());
  // Counts stored links, so with one order allowed per note, 0 stored passes and 1 refuses. An
  // empty code is left out of this message and falls to the silent abort below.
  if (!PermiteVariasOrdens &&
      OrdensDaNota(CampoListasNotaEntrada(n, "SEQUENCIAL_NOTA_ENTRADA")) > 0 && !numero.empty())
    Recusa(kVariasOrdens, mtError);
  if (numero.empty()) Abort();
  // The head office's CNPJ wins when it is filled in; a blank one, spaces included, falls back to
  // the supplier's own. The query then widens that single number to the whole family.
  const std::string matriz = Trim(n.FieldByName("CGC_MATRIZ")->AsString());
  const std::string cnpj =
      matriz.empty() ? Trim(n.FieldByName("CGC_FORNECEDOR")->AsString()) : matriz;
  auto ordem =
      AbreQuery(kSqlOrdemDaFamilia, {{"NUMERO_ORDEM", Variant(numero)}, {"CNPJ", Variant(cnpj)}});
  if (ordem->IsEmpty())
    Recusa("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError);
  // Has to come before the duplicate check, which reads the year and number from the row and not
  // from the query. A later refusal therefore leaves these four fields already filled in the
  // unposted row.
  for (const char* c :
       {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
    d.FieldByName(c)->SetValue(ordem->FieldByName(c)->Value());
  // The note, the year and the number are the link's key: a second link of
  // the same order would count its values twice, and removing either link
  // would take both.
  if (d.State() == dsInsert &&
      OrdemEntregueNaNota(d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                          d.FieldByName("ANO_ORDEM_COMPRA")->Value(),
                          d.FieldByName("NUMERO_ORDEM_COMPRA")->Value()))
    Recusa(OrdemJaVinculada(numero), mtError);
  const bool validaEmissao =
      ValorOuZero(AbreQuery(kSqlValidaEmissao,
                            {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                              CampoListasNotaEntrada(n, "SEQUENCIAL_CATEGORIA_ENTRADA")}})
                      ->Fields(0)
                      ->Value()) == 1;
  // The comparison is strict: an order issued on the 10th is refused for a note issued on the 9th,
  // while equal dates pass. An order without an issue date is not checked.
  if (validaEmissao && !ordem->FieldByName("DATA_EMISSAO")->IsNull() &&
      ordem->FieldByName("DATA_EMISSAO")->AsDateTime() >
          n.FieldByName("DATA_EMISSAO")->AsDateTime())
    Recusa("A emissão da ordem compra (" + ordem->FieldByName("DATA_EMISSAO")->AsString() +
               ") não pode ser maior que a emissão da nota (" +
               n.FieldByName("DATA_EMISSAO")->AsString() + ") !",
           mtError);
}

bool InvoiceRepetida(TDataSet& d) {
  return !AbreQuery(
              kSqlInvoiceRepetida,
              {{"SEQUENCIAL_NOTA_ENTRADA", CampoListasNotaEntrada(d, "SEQUENCIAL_NOTA_ENTRADA")},
               {"ID_INVOICE", CampoListasNotaEntrada(d, "ID_INVOICE")},
               {"ID_NOTA_ENTRADA_INVOICE", CampoListasNotaEntrada(d, "ID_NOTA_ENTRADA_INVOICE")}})
              ->IsEmpty();
}

// The key is set first, whatever the lookup finds. An unknown or null invoice clears the three
// descriptive fields, so the row never keeps the data of the invoice chosen before.
void PreencheInvoice(TDataSet& d, const Variant& Invoice) {
  d.FieldByName("ID_INVOICE")->SetValue(Invoice);
  auto invoice = AbreQuery(kSqlInvoice, {{"ID_INVOICE", Invoice}});
  for (const char* campo : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO"})
    d.FieldByName(campo)->SetValue(invoice->IsEmpty() ? Variant()
                                                      : invoice->FieldByName(campo)->Value());
}

// SUM over no rows yields one row holding null, which ValorOuZero turns into 0 for a note without
// invoices.
double TotalInvoices(const Variant& Nota) {
  return ValorOuZero(
      AbreQuery(kSqlTotalInvoices, {{"SEQUENCIAL_NOTA_ENTRADA", Nota}})->Fields(0)->Value());
}

bool LinhaDoItem(const Variant& Nota, const Variant& Empenho) {
  return !AbreQuery(kSqlValidaAlteracaoDistribuicao,
                    {{"SEQUENCIAL_NOTA_ENTRADA", Nota}, {"CODIGO_EMPENHO", Empenho}})
              ->IsEmpty();
}

TPermissoesDistribuicao PermissoesDistribuicao() {
  TPermissoesDistribuicao p;
  auto q = AbreQuery(kSqlPermissoesUsuario);
  // Without an employee row the defaults stand: TemFuncionario false and both flags 0. Callers can
  // thus tell a missing employee from one whose flags are off.
  if (q->IsEmpty()) return p;
  p.TemFuncionario = true;
  p.PermiteExcluir = ValorOuZero(q->FieldByName("PERMITE_EXCLUIR_DISTRIB_FIN")->Value());
  p.AlterarDistribuicao = ValorOuZero(q->FieldByName("ALTERAR_DISTRIBUICAO")->Value());
  return p;
}

// FindField returns null for a column the dataset lacks, so a query without either column answers
// false instead of raising an error. For example, 'A' with origin 'P' gives false, and 'V' with
// any other origin gives true.
bool TituloAprovado(TDataSet* titulos) {
  TField* aprovacao = titulos->FindField("SITUACAO_APROVACAO");
  TField* origem = titulos->FindField("ORIGEM");
  if (!aprovacao || !origem) return false;
  const std::string s = aprovacao->AsString();
  return (s == "A" || s == "V") && origem->AsString() != "P";
}

bool NoSistemaDeCusto(TDataSet& nota) {
  const Variant desde = ValorConfiguracao("DATA_SISTEMA_CUSTO_NE");
  const Variant entrada = nota.FieldByName("DATA_ENTRADA")->Value();
  // Entry on the configured date itself counts as inside: with 45000 configured, 45000 is in and
  // 44999 is out. A null on either side means out.
  return !desde.IsNull() && !entrada.IsNull() && !(desde.AsFloat() > entrada.AsFloat());
}

// Not the exact opposite of NoSistemaDeCusto: when either date is missing that one answers false,
// yet this one lets the note through.
void RecusaAntesDoCusto(TDataSet& nota) {
  const Variant desde = ValorConfiguracao("DATA_SISTEMA_CUSTO_NE");
  const Variant entrada = nota.FieldByName("DATA_ENTRADA")->Value();
  if (!desde.IsNull() && !entrada.IsNull() && desde.AsFloat() > entrada.AsFloat())
    Recusa("Data de Entrada menor que a Data do Sistema de Custo!!!");
}

TDadosContaEmpenho VerificaLinhaDistribuicao(TDataSet& d, const TContextoLinhaDistribuicao& c) {
  // Null reads as 0 here, which is why temEmpenho is kept apart to tell a missing empenho from a
  // zero one.
  auto valor = [&d](const char* campo) { return ValorOuZero(d.FieldByName(campo)->Value()); };
  const bool temEmpenho = !d.FieldByName("CODIGO_EMPENHO")->IsNull();
  const double empenho = valor("CODIGO_EMPENHO");
  if (temEmpenho && !d.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull()) {
    const double objeto = valor("CODIGO_OBJETO_CUSTO");
    if (c.Unificado) {
      const bool permitido = ObjetoCustoDoUsuario(objeto, Variant()).Ativo &&
                             EmpenhoDeContaFinanceira(empenho, c.Empresa, c.Referencia);
      // With a count of 1 a pair that is not permitted passes this point, but the account half of
      // the test is repeated at the end without that allowance.
      if (!permitido && c.PossuiObjetoCusto > 1)
        Recusa("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!",
               mtWarning, c.FocoObjeto);
    } else if (!ObjetoCustoDoEmpenho(objeto, empenho, c.Empresa)) {
      Recusa("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", mtWarning,
             c.FocoObjeto);
    }
  }
  if (temEmpenho && !EmpenhoDeDespesa(empenho))
    Recusa(
        "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
        mtError);
  // Existence is tested before the leaf level so that an unknown number gets its own message. With
  // no typed number, CODIGO_CONTA_CONTABIL keeps what it had.
  if (!d.FieldByName("CONTA")->IsNull()) {
    const TContaContabil conta = ContaPorNumero(valor("CONTA"), c.Empresa);
    if (!conta.Existe) Recusa("Conta Contábil inválida !", mtError, c.FocoConta);
    if (!conta.Folha) Recusa("Conta Contábil não é do último nível !", mtError, c.FocoConta);
    d.FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(conta.Codigo);
  }
  // The remaining rules need the unified chart's account data, so other lines end here with an
  // empty result.
  if (!c.Unificado) return {};
  // The callback is optional, and calling an empty std::function would throw. It receives 0 when
  // the line has no empenho.
  if (c.VerificaConta) c.VerificaConta(empenho);
  const TDadosContaEmpenho conta = DadosContaEmpenho(empenho, c.Empresa);
  const Variant objeto = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  if (conta.PossuiObjetoCusto >= 1 && !ObjetoPermitidoConta(objeto, conta.CodigoContaContabil))
    Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
           mtError);
  if (conta.PossuiCentroCusto == 0 && !objeto.IsNull())
    Recusa("Objeto de Custo não Permitido! A Conta Contábil " +
               Trim(d.FieldByName("CODIGO_EMPENHO")->AsString()) +
               " não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
           mtError);
  if (temEmpenho && !EmpenhoDeContaFinanceira(empenho, c.Empresa, c.Referencia))
    Recusa(
        "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
        "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
        mtError);
  return conta;
}

// The database package builds the lines from the two keys. No dataset is touched here, so a caller
// showing the distribution has to read it again.
void IncluiPelaTabela(double Tabela, const Variant& Nota) {
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlIncluiPelaTabela,
               {{"p_id_tabela_rateio", Variant(Tabela)}, {"p_sequencial_nota_entrada", Nota}});
  });
}

// A row without an asset is refused as well, since a null ID_BEM matches nothing in the query.
void VerificaHistoricoEquipamento(TDataSet& d, TWinControl* Foco) {
  if (AbreQuery(kSqlBemNaNota,
                {{"SEQUENCIAL_NOTA_ENTRADA", CampoListasNotaEntrada(d, "SEQUENCIAL_NOTA_ENTRADA")},
                 {"ID_BEM", CampoListasNotaEntrada(d, "ID_BEM")}})
          ->IsEmpty())
    Recusa("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation, Foco);
  // Copy counts from 1 and returns shorter text whole: 55 characters become the first 40, and 12
  // stay 12. It runs after the asset check, so a refused row keeps its old OBSERVACAO.
  d.FieldByName("OBSERVACAO")
      ->SetValue(Variant(Copy(d.FieldByName("OBSERVACOES")->AsString(), 1, 40)));
}

}  // namespace vorta::listas_nota_entrada
