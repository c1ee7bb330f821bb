// The cost split of the title ("Distribuição Financeira"): its rows, their
// commands and rights, the checks before a row is stored, the rows a
// distribution table or the title's incoming note generate, and the total
// check other screens call before they let a title go.
#include <cmath>
#include <string>
#include <vector>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Builds the cost tab of the title and keeps its rows and totals in step with the title's value.
// CriaAbaCusto wires queries, events and buttons; AbreCustos then loads rows and total under the
// title's key. The add and modify handlers check the rights, store a pending title value and hand
// the row to F_Titulo_Pagar_Detalhe_Custo; the storing comes first because the total query reads
// the title's value from the table, not from the screen. A posted row passes
// Q_Custo_Titulo_PagarBeforePost and then GeraCustoTituloPagar, which can replace the rows' source
// with the note's block and reload them. Verifica_Rateio compares the stored sum with the title's
// value.
constexpr const char* kSqlCusto = R"sql(
SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,
       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,
       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL,
              '(' || TRIM(OC.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(OC.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,
       '(' || TRIM(E.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,
       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO
  FROM VORTA_FIN.CUSTO_TITULO_PAGAR C, VORTA_GER.EMPENHO E, VORTA_GER.OBJETO_CUSTO OC,
       VORTA_FIS.HISTORICO H
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
   AND OC.CODIGO_OBJETO_CUSTO (+) = C.CODIGO_OBJETO_CUSTO
   AND H.ID_HISTORICO (+) = C.ID_HISTORICO
 ORDER BY C.CODIGO_OBJETO_CUSTO
)sql";

// ORIGEM is read by kSqlCusto but written neither here nor by the update, so a row entered on this
// screen gets whatever the table gives that column. An empty VALOR is stored as 0, which keeps the
// sums free of nulls.
constexpr const char* kSqlInsereCusto = R"sql(
INSERT INTO VORTA_FIN.CUSTO_TITULO_PAGAR /*PRG #4044*/
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_CUSTO_TITULO_PAGAR,
   OBSERVACAO, ID_HISTORICO)
VALUES
  (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0),
   :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO)
)sql";

// The row is found by the key it had when it was read (OLD_), so the statement still hits it if
// the key field was touched in the dataset.
constexpr const char* kSqlAlteraCusto = R"sql(
UPDATE VORTA_FIN.CUSTO_TITULO_PAGAR /*PRG #4044*/
   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = NVL(:VALOR, 0), OBSERVACAO = :OBSERVACAO,
       ID_HISTORICO = :ID_HISTORICO
 WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR
)sql";

constexpr const char* kSqlExcluiCusto = R"sql(
DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR /*PRG #4044*/ WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR
)sql";

// The join repeats the title once per cost row, hence MAX(T.VALOR): a title of 1000 with costs 300
// and 200 gives 500 distributed and 500 left. A SUM without GROUP BY would return one row of nulls
// for a title without costs; HAVING drops it, so an empty result means "no cost rows yet", and the
// callers then take the title's whole value as open.
constexpr const char* kSqlTotalCusto = R"sql(
SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR
  FROM VORTA_FIN.CUSTO_TITULO_PAGAR C, VORTA_FIN.TITULO_PAGAR T
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR
HAVING COUNT(*) > 0
)sql";

// USER is the database session's user, so the right belongs to the login of the connection and
// takes no parameter.
constexpr const char* kSqlPermiteExcluirDistribuicao = R"sql(
SELECT /*PRG #4044*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = USER
)sql";

constexpr const char* kSqlAlterarDistribuicao = R"sql(
SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = USER
)sql";

// The search binds :WordSearch against the upper-cased description; the first column, the table's
// id, is the one b_TabelaRateioClick asks for.
constexpr const char* kSqlPesquisaTabelaRateio = R"sql(
SELECT /*PRG #4044*/ ID_TABELA_RATEIO "Tabela", DESCRICAO "Descrição" FROM VORTA_GER.TABELA_RATEIO
 WHERE UPPER(DESCRICAO) LIKE :WordSearch
)sql";

// The distribution table's rows join a transaction that is open; the block
// commits nothing of a caller's (its own transaction is NaTransacao's).
constexpr const char* kSqlIncluiTabelaRateio = R"sql(
begin vorta_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar); end;
)sql";

// Writes the amount straight to the title's row, ahead of the posting of the title's dataset in
// GeraCustoTituloPagar.
constexpr const char* kSqlAtualizaValor = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The note's cost rows for the title; the block joins a transaction that is
// open and commits only one NaTransacao opened for it.
constexpr const char* kSqlGeraCusto = R"sql(
BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); END;
)sql";

constexpr const char* kSqlObrigaRateio = R"sql(
SELECT /*PRG #4044*/ OBRIGATORIO_RATEIO_CUSTO_PAGAR FROM VORTA_FIN.ESPECIE_TITULO
 WHERE SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO
)sql";

// Sums the stored rows; NVL turns a title without costs into 0, so Verifica_Rateio compares it
// like any other total.
constexpr const char* kSqlSomaCustos = R"sql(
SELECT /*PRG #4044*/ NVL(SUM(VALOR), 0) TOTAL FROM VORTA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// The user's cost objects (active ones under the unified chart) that the
// commitment may take: linked to its account (unified), or booked by the
// company through EMPENHO_CONTA. :OBJETO narrows to one object when given.
constexpr const char* kSqlUsuarioPodeEmpenho = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE
  FROM VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU, VORTA_GER.OBJETO_CUSTO OC
 WHERE FU.USERNAME = USER
   AND OCF.CODIGO_FUNCIONARIO = FU.CODIGO_FUNCIONARIO
   AND OC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO
   AND (:OBJETO IS NULL OR OC.CODIGO_OBJETO_CUSTO = :OBJETO)
   AND ((:UNIFICADO = 1 AND NVL(OC.ATIVO, 0) = 1
         AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_FIS.CONTA_CONTABIL CC
                      WHERE CO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO
                        AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL
                        AND CC.CONTA = :EMPENHO))
     OR (:UNIFICADO <> 1
         AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC
                      WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                        AND EC.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO)))
)sql";

// Whether the commitment fits the cost object.
constexpr const char* kSqlEmpenhoDoObjeto = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE
  FROM DUAL
 WHERE (:UNIFICADO = 1
        AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_FIS.CONTA_CONTABIL CC
                     WHERE CO.CODIGO_OBJETO_CUSTO = :OBJETO
                       AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL
                       AND CC.CONTA = :EMPENHO))
    OR (:UNIFICADO <> 1
        AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC, VORTA_GER.EMPENHO E
                     WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                       AND EC.CODIGO_OBJETO_CUSTO = :OBJETO
                       AND E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO
                       AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1))
)sql";

// Gives no row for an empty or unknown commitment or one without a group; BeforePost treats that
// as a wrong group type and refuses.
constexpr const char* kSqlGrupoEmpenho = R"sql(
SELECT /*PRG #4044*/ G.TIPO FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
)sql";

constexpr const char* kSqlPrazoMinimo = R"sql(
SELECT /*PRG #4044*/ P.DIAS_MINIMO_VENCIMENTO FROM VORTA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// MIN without GROUP BY returns one row even when nothing matches, and NVL makes that -1. So -1
// says "no term of its own", while 0 is a real term of zero days that replaces the company's.
constexpr const char* kSqlPrazoEmpenho = R"sql(
SELECT /*PRG #4044*/ NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) DIAS
  FROM VORTA_FIN.PARAMETROS_EMPENHO E, VORTA_FIN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND E.ID_PARAMETRO = P.ID_PARAMETRO
   AND E.CODIGO_EMPENHO = :EMPENHO
)sql";

// A commitment passes when it is active and financial, its group is of type D or I, and the
// account with the same code has no child accounts. The account may belong to the company itself
// or to a company that lists it as a branch in FILIAL.
constexpr const char* kSqlContaValida = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G, VORTA_FIS.CONTA_CONTABIL C
 WHERE E.CODIGO_EMPENHO = :EMPENHO
   AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
   AND C.CONTA = E.CODIGO_EMPENHO
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
)sql";

// Takes the account by its internal code, not by the CONTA text that the commitment carries, and
// counts active cost objects alone.
constexpr const char* kSqlObjetoDaConta = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_GER.OBJETO_CUSTO OC
 WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
   AND CO.CODIGO_OBJETO_CUSTO = :OBJETO
   AND OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND NVL(OC.ATIVO, 0) = 1
)sql";

constexpr const char* kSqlNotaDoTitulo = R"sql(
SELECT /*PRG #4044*/ N.ORIGEM, N.DATA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// A date column as its day number (0 when empty): dates are no numbers to
// ValorOuZero, which would make every term and every cut-over date 0.
double Dia(TField* f) { return f->IsNull() ? 0 : std::floor(f->AsFloat()); }

// Reads the first column of the first row, so it suits the COUNT and NVL(MIN) queries above, which
// return one row whatever they find.
double Quantidade(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& p) {
  return ValorOuZero(AbreQuery(sql, p)->Fields(0)->Value());
}

// Whether the title is one of an incoming note whose costs the note keeps.
bool CustoDaNota(TQuery* t) {
  // Cheap test on the loaded title first; the note is queried just for titles that name one and
  // carry origin M.
  if (t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() ||
      t->FieldByName("ORIGEM")->AsString() != "M")
    return false;
  // The note's own origin has to be M as well, and it needs an entry date, because the cut-over
  // below is measured against that date.
  auto nota =
      AbreQuery(kSqlNotaDoTitulo,
                {{"SEQUENCIAL_NOTA_ENTRADA", t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (nota->IsEmpty() || nota->FieldByName("ORIGEM")->AsString() != "M" ||
      nota->FieldByName("DATA_ENTRADA")->IsNull())
    return false;
  // Notes entered before the configured date keep their costs editable on the title; without a
  // configured date this holds for every note. An entry on the very date already counts as the
  // note's.
  const Variant desde = ValorConfiguracao("Data_Sistema_Custo_NE");
  return !desde.IsNull() && desde.AsFloat() <= nota->FieldByName("DATA_ENTRADA")->AsFloat();
}

}  // namespace

// Creates the datasets before the controls bound to them and opens nothing; the rows appear when
// AbreCustos runs. The handlers capture this and look up the members when they fire, which is why
// an event may name a query or button created further down.
void TF_Titulo_Pagar_Detalhe::CriaAbaCusto() {
  // In kSqlCusto the commitment is joined inner, the cost object and the history outer: a row
  // without object or history still shows, one whose commitment is not in EMPENHO does not.
  Q_Custo_Titulo_Pagar = QueryDaTela(this, "Q_Custo_Titulo_Pagar", kSqlCusto);
  Upd_Custo_Titulo_Pagar = AtualizacaoDaQuery(
      this, "Upd_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar,
      {.InsertSQL = kSqlInsereCusto, .ModifySQL = kSqlAlteraCusto, .DeleteSQL = kSqlExcluiCusto});
  DS_Custo_Titulo_Pagar = FonteDe(this, "DS_Custo_Titulo_Pagar", Q_Custo_Titulo_Pagar);
  Q_Custo_Titulo_Pagar->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = ",0.00";
  };
  Q_Custo_Titulo_Pagar->AfterInsert = [this](TDataSet& d) { Q_Custo_Titulo_PagarAfterInsert(d); };
  Q_Custo_Titulo_Pagar->BeforePost = [this](TDataSet& d) { Q_Custo_Titulo_PagarBeforePost(d); };
  // After a row is posted the list is normally not empty, so the call goes on to the note's block
  // only if the title's value differs from its old one.
  Q_Custo_Titulo_Pagar->AfterPost = [this](TDataSet&) { GeraCustoTituloPagar(); };
  Q_Custo_Titulo_Pagar->BeforeDelete = [this](TDataSet& d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
  // The total follows the cursor. The Active test keeps it closed until AbreCustos has given it a
  // title key.
  Q_Custo_Titulo_Pagar->AfterScroll = [this](TDataSet&) {
    if (Q_Total_Custo->Active()) ReabreDataSet(Q_Total_Custo);
  };
  Q_Total_Custo = QueryDaTela(this, "Q_Total_Custo", kSqlTotalCusto);
  DS_Total_Custo = FonteDe(this, "DS_Total_Custo", Q_Total_Custo);
  Q_Total_Custo->AfterOpen = [this](TDataSet& d) { Q_Total_CustoAfterOpen(d); };

  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Distribuição Financeira");
  TcxGridDBTableView* v =
      Grade(this, "cxGridCusto", TabSheet2, DS_Custo_Titulo_Pagar, &cxGridCusto);
  cxGridCustoDBTableView1 = v;
  Coluna(v, "VALOR", "Valor");
  Coluna(v, "DESCRICAO_OBJETO_CUSTO", "Objeto Custo");
  Coluna(v, "DESCRICAO_EMPENHO", "Empenho");
  // A double click obeys the button's state, so disabling the button also closes this way in; the
  // menu items below test their buttons for the same reason.
  v->OnDblClick = [this](TObject* s) {
    if (B_ModificaCusto->Enabled()) B_ModificaCustoClick(s);
  };
  B_AdicionaCusto = Botao(this, "B_AdicionaCusto", TabSheet2, "A&diciona");
  B_ModificaCusto = Botao(this, "B_ModificaCusto", TabSheet2, "M&odifica");
  B_ExcluiCusto = Botao(this, "B_ExcluiCusto", TabSheet2, "E&xclui");
  B_AdicionaCusto->OnClick = [this](TObject* s) { B_AdicionaCustoClick(s); };
  B_ModificaCusto->OnClick = [this](TObject* s) { B_ModificaCustoClick(s); };
  B_ExcluiCusto->OnClick = [this](TObject* s) { B_ExcluiCustoClick(s); };
  PopupCusto = make<TPopupMenu>(this, "PopupCusto");
  AdicionaCusto1 =
      ItemMenu(this, PopupCusto, "AdicionaCusto1", "A&diciona", "Ins", [this](TObject*) {
        if (B_AdicionaCusto->Enabled()) B_AdicionaCusto->Click();
      });
  ModificaCusto1 =
      ItemMenu(this, PopupCusto, "ModificaCusto1", "M&odifica", "Enter", [this](TObject*) {
        if (B_ModificaCusto->Enabled()) B_ModificaCusto->Click();
      });
  ExcluiCusto1 =
      ItemMenu(this, PopupCusto, "ExcluiCusto1", "E&xclui", "Ctrl+Del", [this](TObject*) {
        if (B_ExcluiCusto->Enabled()) B_ExcluiCusto->Click();
      });
  cxGridCusto->PopupMenu = PopupCusto;
  pnlTabelaRateio = Painel(this, "pnlTabelaRateio", TabSheet2);
  Rotulo(this, "lblTabela", pnlTabelaRateio, "Tabela");
  edtTabelaRateio = make<TEdit>(this, "edtTabelaRateio", pnlTabelaRateio);
  b_TabelaRateio = Botao(this, "b_TabelaRateio", pnlTabelaRateio, "", "Pesquisa");
  // Ties the F3 key of the edit to the search button, so both ways end in b_TabelaRateioClick.
  LigaF3(edtTabelaRateio, b_TabelaRateio);
  lblTabelaRateio = Rotulo(this, "lblTabelaRateio", pnlTabelaRateio, "");
  b_AplicaTabelaRateio = Botao(this, "b_AplicaTabelaRateio", pnlTabelaRateio, "Aplicar");
  b_TabelaRateio->OnClick = [this](TObject* s) { b_TabelaRateioClick(s); };
  edtTabelaRateio->OnExit = [this](TObject* s) { edtTabelaRateioExit(s); };
  b_AplicaTabelaRateio->OnClick = [this](TObject* s) { b_AplicaTabelaRateioClick(s); };
  lblValorTituloCusto = Rotulo(this, "lblValorTituloCusto", TabSheet2, "Valor Título");
  lblDistribuido = Rotulo(this, "lblDistribuido", TabSheet2, "Distribuído");
  lblADistribuir = Rotulo(this, "lblADistribuir", TabSheet2, "A Distribuir");
}

// Reloads both queries for the title the screen stands on. Call it after the title's key changes
// or after a block has written cost rows directly in the database, since the open dataset knows
// nothing of those.
void TF_Titulo_Pagar_Detalhe::AbreCustos() {
  const Variant chave = Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  Q_Custo_Titulo_Pagar->Close();
  Q_Custo_Titulo_Pagar->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Custo_Titulo_Pagar->Open();
  // The total is closed and opened again so the new key takes effect; its AfterOpen then rewrites
  // the labels here and on the entry form.
  Q_Total_Custo->Close();
  Q_Total_Custo->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  Q_Total_Custo->Open();
}

// Runs at each opening of the total, which makes it the one place in this code where the amount
// labels are refreshed. The distributed and open amounts come from stored data, the title's value
// from the dataset, so a value not yet stored shows in one label before the others.
void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(TDataSet& d) {
  TQuery* t = Titulo();
  const std::string mascara = t->FieldByName("MASCARA")->AsString();
  for (const char* campo : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"})
    d.FieldByName(campo)->DisplayFormat = mascara.empty() ? ",0.00" : mascara;
  // No row means no costs, so the whole value is open: a title of 1000 shows "A Distribuir
  // 1,000.00" (separators by locale) and 0 distributed. A negative amount means the rows exceed
  // the title.
  const double aDistribuir = d.IsEmpty() ? ValorOuZero(t->FieldByName("VALOR")->Value())
                                         : ValorOuZero(d.FieldByName("A_DISTRIBUIR")->Value());
  const std::string texto = "A Distribuir " + FormatFloat(",0.00", aDistribuir);
  lblADistribuir->Caption = texto;
  // The entry form may not exist yet when the tab is first filled, hence the test.
  if (F_Titulo_Pagar_Detalhe_Custo) F_Titulo_Pagar_Detalhe_Custo->lblADistribuir->Caption = texto;
  lblValorTituloCusto->Caption =
      "Valor Título " + FormatFloat(",0.00", ValorOuZero(t->FieldByName("VALOR")->Value()));
  lblDistribuido->Caption =
      "Distribuído " +
      FormatFloat(",0.00",
                  d.IsEmpty() ? 0 : ValorOuZero(d.FieldByName("VALOR_DISTRIBUIDO")->Value()));
}

// Takes 0 to add, 1 to change, 2 to delete; the number selects just the verb in the message. The
// button handlers ignore the returned true, so a refusal takes effect through Recusa and not
// through the result.
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int Operacao) {
  static const char* const kAcoes[] = {"adicionar", "alterar", "excluir"};
  // A number outside 0 to 2 falls back to "adicionar" instead of reading past the table.
  const std::string acao = kAcoes[Operacao < 0 || Operacao > 2 ? 0 : Operacao];
  // One flag covers adding and changing too, whatever its name says. A user with no FUNCIONARIO
  // row, or with the flag empty, is refused.
  auto permite = AbreQuery(kSqlPermiteExcluirDistribuicao);
  if (permite->IsEmpty() || ValorOuZero(permite->Fields(0)->Value()) == 0)
    Recusa("Usuário não possui permissão para " + acao + " a Distribuição Financeira !",
           mtInformation);
  TQuery* t = Titulo();
  const std::string situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  // With payment approval switched on, titles in situation A or V ask for a second right, except
  // those of origin P. Here an empty flag refuses, but a missing row does not; that case was
  // already refused above.
  if (ValorOuZero(configuracao_.Valor("APROVACAO_PAGAMENTO")) == 1 &&
      (situacao == "A" || situacao == "V") && t->FieldByName("ORIGEM")->AsString() != "P") {
    auto altera = AbreQuery(kSqlAlterarDistribuicao);
    if (!altera->IsEmpty() && ValorOuZero(altera->Fields(0)->Value()) == 0)
      Recusa("Usuário não possui permissão para " + acao +
                 " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
             mtInformation);
  }
  return true;
}

// The title is stored before the row is created, so that the new row's key points to a stored
// title and the proposed amount is worked out from the value now on the screen.
void TF_Titulo_Pagar_Detalhe::B_AdicionaCustoClick(TObject*) {
  VerificaPermissaoDistribuicao(0);
  TQuery* t = Titulo();
  TField* valor = t->FieldByName("VALOR");
  // On a title that is neither being edited nor changed in value, the click just puts the title in
  // edit and adds no row. Once the title is in edit, a click goes past this test.
  if (!t->Editing() && valor->Value() == valor->OldValue()) {
    t->Edit();
    desabilita_origem_avulso();
    return;
  }
  GravaTitulo();
  if (ModoDevolucao()) {
    // In this mode the row is inserted here and the form is merely shown on it; otherwise
    // NovoRegistro receives the dataset and starts the entry itself. In both cases MainTable or
    // the argument ties the form to the tab's dataset.
    Q_Custo_Titulo_Pagar->Insert();
    F_Titulo_Pagar_Detalhe_Custo->MainTable = Q_Custo_Titulo_Pagar;
    F_Titulo_Pagar_Detalhe_Custo->ShowModal();
  } else {
    EditaTitulo();
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
  }
  // GravaTitulo ended the title's edit, so it is opened again for the user to go on.
  EditaTitulo();
  desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaCustoClick(TObject*) {
  // Repeats the button's state test because the method is also called directly, and an empty list
  // has no row to change.
  if (!B_ModificaCusto->Enabled() || Q_Custo_Titulo_Pagar->IsEmpty()) return;
  VerificaPermissaoDistribuicao(1);
  TQuery* t = Titulo();
  TField* valor = t->FieldByName("VALOR");
  // A new title or a changed value is stored first, or the open amount would still be computed
  // from the old value. The cost row is put in edit after that.
  if (t->State() == dsInsert || valor->Value() != valor->OldValue()) {
    GravaTitulo();
    Q_Custo_Titulo_Pagar->Edit();
  }
  if (ModoDevolucao()) {
    // The branch above may already have put the row in edit, so Edit is called just when it has
    // not.
    if (!Q_Custo_Titulo_Pagar->Editing()) Q_Custo_Titulo_Pagar->Edit();
    F_Titulo_Pagar_Detalhe_Custo->MainTable = Q_Custo_Titulo_Pagar;
    F_Titulo_Pagar_Detalhe_Custo->ShowModal();
  } else {
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
  }
  EditaTitulo();
}

// The delete itself still passes Q_Custo_Titulo_PagarBeforeDelete, which protects the rows kept by
// a note. The warning at the end informs and undoes nothing.
void TF_Titulo_Pagar_Detalhe::B_ExcluiCustoClick(TObject*) {
  if (Q_Custo_Titulo_Pagar->IsEmpty()) return;
  VerificaPermissaoDistribuicao(2);
  if (ModoDevolucao()) {
    // Delete removes the row from the dataset, ApplyUpdates sends the cached change to the
    // database, and CommitUpdates then clears the cache. Clearing it first would lose the
    // deletion.
    Q_Custo_Titulo_Pagar->Delete();
    Q_Custo_Titulo_Pagar->ApplyUpdates();
    Q_Custo_Titulo_Pagar->CommitUpdates();
  } else {
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
  }
  ReabreDataSet(Q_Total_Custo);
  // The total was reopened just before, so the deleted row no longer counts. If it was the last
  // one the query is empty and the whole title value is missing.
  const double falta = Q_Total_Custo->IsEmpty()
                           ? ValorOuZero(Titulo()->FieldByName("VALOR")->Value())
                           : ValorOuZero(Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
  // Compares in whole cents so float residue raises no warning: 0.004 rounds to 0 and stays
  // silent, 0.01 gives 1 and warns. A negative amount, more distributed than the title is worth,
  // does not warn.
  if (std::round(falta * 100) > 0)
    MessageDlg("Atenção! Faltam " + FormatFloat(",0.00", falta) +
                   " a serem distribuídos na apuração dos custos!!!",
               mtWarning, {mbOK});
}

void TF_Titulo_Pagar_Detalhe::b_TabelaRateioClick(TObject*) {
  const Variant tabela = PesquisaPalavra(kSqlPesquisaTabelaRateio, 1);
  // Null means nothing was chosen; the table already entered stays as it is.
  if (tabela.IsNull()) return;
  edtTabelaRateio->SetText(tabela.AsString());
  // The exit handler is called by hand, so the description is there at once for the question that
  // b_AplicaTabelaRateioClick asks.
  edtTabelaRateioExit(edtTabelaRateio);
}

void TF_Titulo_Pagar_Detalhe::edtTabelaRateioExit(TObject*) {
  const std::string id = Trim(edtTabelaRateio->Text());
  // An emptied field clears the description without a query, so the name of an earlier table does
  // not linger.
  lblTabelaRateio->Caption = id.empty() ? ""
                                        : BuscaValorCampo("VORTA_GER.TABELA_RATEIO", "DESCRICAO",
                                                          "ID_TABELA_RATEIO", Variant(id))
                                              .AsString();
}

void TF_Titulo_Pagar_Detalhe::b_AplicaTabelaRateioClick(TObject*) {
  TQuery* t = Titulo();
  TField* valor = t->FieldByName("VALOR");
  // Stores a new title, one with a changed value, or one in edit that has no DATA_BAIXA, so that
  // the block finds the title in the database. This comes before the table is looked at, so the
  // title is stored even if the field is empty or the user answers no.
  if (t->State() == dsInsert || valor->Value() != valor->OldValue() ||
      (t->State() == dsEdit && t->FieldByName("DATA_BAIXA")->IsNull()))
    GravaTitulo();
  const std::string id = Trim(edtTabelaRateio->Text());
  if (id.empty()) return;
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                     lblTabelaRateio->Caption + "?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  NaTransacao(*t->Database(), [&] {
    // StrToFloat raises on text that is no number; this happens inside the transaction, before the
    // block has run.
    ExecutaSQL(kSqlIncluiTabelaRateio,
               {{"p_id_tabela_rateio", Variant(StrToFloat(id))},
                {"p_sequencial_titulo_pagar", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
  });
  // The block wrote its rows past the dataset, so rows and total have to be read again.
  AbreCustos();
}

// Fills key, title and a proposed amount, so the form opens on a row that would complete the
// split.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(TDataSet& d) {
  d.FieldByName("ID_CUSTO_TITULO_PAGAR")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_CUSTO_TITULO_PAGAR")));
  d.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  ReabreDataSet(Q_Total_Custo);
  // Proposes what is still open: with 600 of 1000 distributed the new row starts at 400, and the
  // first row of a title starts at its full value. The total is reopened just before so that rows
  // posted a moment ago are counted.
  d.FieldByName("VALOR")->SetValue(Q_Total_Custo->IsEmpty()
                                       ? Titulo()->FieldByName("VALOR")->Value()
                                       : Q_Total_Custo->FieldByName("A_DISTRIBUIR")->Value());
}

// Checks rights, object, group, term, account and note in that order; the first failing one
// refuses the row. The two settings that steer the checks are plano_contas_unificado and
// calculo_faturamento. Step 4.6 may empty the cost object, so the note check after it sees the
// final value, and the history id is resolved last.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet& d) {
  TQuery* t = Titulo();
  TF_Titulo_Pagar_Detalhe_Custo* form = F_Titulo_Pagar_Detalhe_Custo;
  const int unificado =
      static_cast<int>(ValorOuZero(configuracao_.Valor("plano_contas_unificado")));
  const Variant empenho = d.FieldByName("CODIGO_EMPENHO")->Value();
  const Variant objeto = d.FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  const Variant empresa = t->FieldByName("CODIGO_EMPRESA")->Value();
  // Loads the commitment's account into the form, because ObjetosDaConta below depends on it.
  if (unificado == 1 && form) form->verifica_conta_contabil(empenho);
  const double objetosDaConta = form ? form->ObjetosDaConta() : 0;
  // Under the unified chart checks 4.1 to 4.3 refuse just when the account has more than one cost
  // object. With 0 or 1 the choice is not the user's, and 4.6 settles it: one object must be
  // linked to the account, none leaves the row without an object. Without the unified chart these
  // checks always refuse.
  const bool avisaConta = unificado != 1 || objetosDaConta > 1;
  // A null object asks whether the user has at least one cost object that fits the commitment; a
  // given one asks about that object alone.
  auto usuarioPode = [&](const Variant& umObjeto) {
    return Quantidade(kSqlUsuarioPodeEmpenho, {{"OBJETO", umObjeto},
                                               {"UNIFICADO", Variant(unificado)},
                                               {"EMPENHO", empenho},
                                               {"EMPRESA", empresa}}) > 0;
  };
  // 4.1
  if (Trim(configuracao_.Valor("calculo_faturamento").AsString()) != "METODO_C") {
    // Method METODO_C skips this block, but the object is tested against the user's rights again
    // in 4.3, so that part holds for every method.
    if (!usuarioPode(Variant()) && avisaConta)
      Recusa(unificado == 1 ? "Conta Contábil Inexistente ou não permitida para o usuário!"
                            : "Empenho Inexistente ou não permitido para o usuário!");
    if (!objeto.IsNull() && !usuarioPode(objeto) && avisaConta)
      Recusa(
          unificado == 1
              ? "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"
              : "Objeto Custo Inexistente ou não permitido para o usuário!");
  }
  // 4.2 Without the unified chart a row needs its cost object.
  if (Quantidade(kSqlEmpenhoDoObjeto, {{"UNIFICADO", Variant(unificado)},
                                       {"OBJETO", objeto},
                                       {"EMPENHO", empenho},
                                       {"EMPRESA", empresa}}) == 0 &&
      avisaConta)
    Recusa(unificado == 1 ? "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"
                          : "Empenho não cadastrado ou não permitido para o objeto de custo!");
  // 4.3
  if (!objeto.IsNull() && !usuarioPode(objeto) && avisaConta)
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!");
  // 4.4
  auto grupo = AbreQuery(kSqlGrupoEmpenho, {{"EMPENHO", empenho}});
  // A commitment without a group gives an empty type and is refused below, which also makes the
  // commitment mandatory.
  const std::string tipo = grupo->IsEmpty() ? "" : grupo->Fields(0)->AsString();
  if (tipo != "D" && tipo != "I")
    Recusa(
        "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
        mtError);
  // 4.5
  auto prazo = AbreQuery(kSqlPrazoMinimo,
                         {{"CODIGO_EMPRESA", t->FieldByName("CODIGO_EMPRESA_LOCAL")->Value()}});
  // The company's term is looked up by CODIGO_EMPRESA_LOCAL, the commitment's own term below by
  // CODIGO_EMPRESA.
  double minimo = prazo->IsEmpty() ? 0 : ValorOuZero(prazo->Fields(0)->Value());
  // Whole days between issue and due date, time of day cut off: issued on the 1st and due on the
  // 11th gives 10.
  const double dias = prazo->IsEmpty() ? 0
                                       : Dia(t->FieldByName("DATA_VENCIMENTO")) -
                                             Dia(t->FieldByName("DATA_EMISSAO"));
  const double porEmpenho =
      Quantidade(kSqlPrazoEmpenho, {{"CODIGO_EMPRESA", empresa}, {"EMPENHO", empenho}});
  // The commitment's term wins even when shorter: company 10, commitment 3 gives 3. A commitment
  // term of 0 switches the check off, and -1 leaves the company's in force.
  if (porEmpenho >= 0) minimo = porEmpenho;
  // A term equal to the minimum passes. The release is looked up just for a term that is too
  // short, and a result other than 0 lets the row through.
  if (minimo > 0 && dias < minimo &&
      VerificaLiberacaoVencimento(t->FieldByName("NUMERO_TITULO")->AsString(),
                                  UpperCase(Trim(UsuarioAtual())),
                                  t->FieldByName("DATA_VENCIMENTO")->AsDateTime(),
                                  t->FieldByName("CODIGO_FORNECEDOR")->Value(), empresa) == 0)
    Recusa("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!",
           mtInformation);
  // 4.6
  if (unificado == 1 && form) {
    // Q_ContaContabil has to stand on this commitment's account, since the account code for the
    // next query is read from it.
    form->verifica_conta_contabil(empenho);
    if (form->ObjetosDaConta() >= 1) {
      if (Quantidade(kSqlObjetoDaConta,
                     {{"CODIGO_CONTA_CONTABIL",
                       form->Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value()},
                      {"OBJETO", d.FieldByName("CODIGO_OBJETO_CUSTO")->Value()}}) == 0)
        Recusa(
            "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
            mtError);
    } else {
      // An account without cost objects takes none, so an object entered by the user or by a
      // distribution is dropped from the row rather than refused.
      d.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    }
    if (!empenho.IsNull() &&
        Quantidade(kSqlContaValida, {{"EMPENHO", empenho}, {"EMPRESA", empresa}}) == 0)
      Recusa(
          "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
          mtError);
  }
  // 4.7 The cost of a title of a note is the note's to change.
  if (CustoDaNota(t)) {
    // New rows and a changed commitment or object are refused; amount, remark and history may
    // still be edited. An object emptied in 4.6 counts as changed if the stored row had one.
    const bool mudou =
        d.State() == dsInsert ||
        d.FieldByName("CODIGO_EMPENHO")->Value() != d.FieldByName("CODIGO_EMPENHO")->OldValue() ||
        d.FieldByName("CODIGO_OBJETO_CUSTO")->Value() !=
            d.FieldByName("CODIGO_OBJETO_CUSTO")->OldValue();
    if (mudou)
      Recusa(
          "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
          mtError);
  }
  // 4.8
  d.FieldByName("ID_HISTORICO")
      ->SetValue(BuscaValorCampo("VORTA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO",
                                 d.FieldByName("CODIGO_HISTORICO")->Value()));
}

// Sits on the dataset, so a Delete called directly in the tab's handler is stopped as well as one
// made through the entry form.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(TDataSet&) {
  if (CustoDaNota(Titulo()))
    Recusa(
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
        mtError);
}

// Has the note's block generate the title's cost rows again, but just when there are none or the
// title's value has changed. Titles without a note leave early, which makes the call harmless
// after each posted row.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  TQuery* t = Titulo();
  if (!t->Active()) return;
  // 1. The value edit's exit runs first.
  if (DBEdit_Valor->Focused() && DBEdit_JurosMulta->CanFocus()) DBEdit_JurosMulta->SetFocus();
  // 2.
  if (t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) return;
  TField* valor = t->FieldByName("VALOR");
  // A closed list counts as empty, so the generation also runs when the tab's rows have not been
  // loaded.
  const bool semCustos = !Q_Custo_Titulo_Pagar->Active() || Q_Custo_Titulo_Pagar->IsEmpty();
  if (!semCustos && valor->Value() == valor->OldValue()) return;
  // The cut-over date is compared with the title's issue day. A title without one counts as day 0
  // and is therefore left out, as is every title when no date is configured.
  const Variant desde = configuracao_.Valor("Data_Sistema_Custo_NE");
  if (desde.IsNull() || desde.AsFloat() > Dia(t->FieldByName("DATA_EMISSAO"))) return;
  const Variant chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  // Title value and generated rows go in one transaction, so a failure in the block does not leave
  // a new value beside the old split.
  NaTransacao(*t->Database(), [&] {
    // 3. A title only being looked at keeps its stored row: the note's rows
    // are made for the value it holds, in the transaction its caller holds.
    if (t->State() == dsEdit && (!olhando_ || Alterado())) {
      // The new value has to be in the table before the block runs below, as the block receives
      // the title's key and not its amount.
      ExecutaSQL(kSqlAtualizaValor,
                 {{"VALOR", valor->Value()}, {"SEQUENCIAL_TITULO_PAGAR", chave}});
      Gravar(t);
    }
    // 4.
    ExecutaSQL(kSqlGeraCusto,
               {{"SEQUENCIAL_NOTA_ENTRADA", t->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                {"SEQUENCIAL_TITULO_PAGAR", chave},
                {"DATA_VENCIMENTO", t->FieldByName("DATA_VENCIMENTO")->Value()}});
  });
  // Shows the generated rows and refreshes the total labels.
  AbreCustos();
}

// Passes silently when the screen's AtivaOuDesativa is off, when the title is worth 0, or when its
// kind does not demand a split; otherwise the stored rows must add up to the title's value.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  TQuery* t = Titulo();
  if (!AtivaOuDesativa || ValorOuZero(t->FieldByName("VALOR")->Value()) == 0) return;
  if (ValorOuZero(
          AbreQuery(kSqlObrigaRateio, {{"SEQUENCIAL_ESPECIE_TITULO",
                                        t->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value()}})
              ->Fields(0)
              ->Value()) != 1)
    return;
  // Rows still pending in the dataset are not in this sum, so they have to be stored before the
  // check is called.
  const double soma = ValorOuZero(
      AbreQuery(kSqlSomaCustos,
                {{"SEQUENCIAL_TITULO_PAGAR", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}})
          ->Fields(0)
          ->Value());
  // Both amounts are compared as text with two decimals, which ignores differences below a cent:
  // 100.001 and 100.00 both read 100.00 and agree, while 99.99 does not.
  const std::string valor =
      FormatFloat("##,###,###,##0.00", ValorOuZero(t->FieldByName("VALOR")->Value()));
  const std::string distribuido = FormatFloat("##,###,###,##0.00", soma);
  if (valor == distribuido) return;
  // The reset and the return to edit come before Recusa so that they are done when the refusal
  // ends the check, and the user finds the title open for correction.
  if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
  EditaTitulo();
  Recusa("O total do rateio custo ( " + distribuido +
             " ) não confere com o \r\nvalor do título ( " + valor + " ) !",
         mtError);
}

}  // namespace vorta
