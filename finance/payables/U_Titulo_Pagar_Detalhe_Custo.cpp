/*
 * Edits one row of a title's financial distribution: an amount booked to a commitment or ledger
 * account, with its cost object and accounting history. The rows, the totals and the title belong
 * to the owning detail, and this form works on its datasets. Each search button writes the chosen
 * code and then calls the exit handler of its field, so typed and searched codes take the same
 * check. The plano_contas_unificado setting, read each time the form is shown, decides whether
 * codes are ledger accounts or commitments. Saving and closing take a separate path in return
 * mode.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor resets this pointer, but only when it still refers to the form being destroyed.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// Finds the account by its code in the title's company or in the company that has it as a branch.
// POSSUI_OBJETO_CUSTO is a count, not a flag. The MIN columns return one cost object whatever the
// count, so they identify the account's object only when the count is 1.
constexpr const char* kSqlContaContabil = R"sql(
SELECT /*PRG #4044*/ C.CODIGO_CONTA_CONTABIL, C.CONTA, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,
       (SELECT MIN('(' || TRIM(OC.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(OC.DESCRICAO))
          FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O, VORTA_GER.OBJETO_CUSTO OC
         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL
           AND OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO) DESCRICAO_OBJETO_CUSTO
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :EMPENHO
   AND (C.CODIGO_EMPRESA = :EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))
)sql";

// Active financial commitments of the expense and non-operational groups:
// under the unified chart those that are a leaf account of the company or
// its head, otherwise those the company books to a cost object of the user.
constexpr const char* kSqlPesquisaEmpenhoUnificado = R"sql(
SELECT /*PRG #4044*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Conta Contábil"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
   AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL C
                WHERE C.CONTA = E.CODIGO_EMPENHO
                  AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
                  AND (C.CODIGO_EMPRESA = :EMPRESA
                       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                                WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)))
)sql";

// Without the unified chart, a commitment is offered only if it is booked in this company to at
// least one cost object linked to the database user who is logged in.
constexpr const char* kSqlPesquisaEmpenho = R"sql(
SELECT /*PRG #4044*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
   AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF,
                             VORTA_RH.FUNCIONARIO FU
                WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                  AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
                  AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER)
)sql";

// Checks a single code under the same conditions as the two searches above, with :UNIFICADO
// choosing between them. A condition changed in one place must be changed in the other, or the
// search would offer codes that this check refuses.
constexpr const char* kSqlEmpenhoValido = R"sql(
SELECT /*PRG #4044*/ E.DESCRICAO
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE E.CODIGO_EMPENHO = :EMPENHO
   AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1
   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')
   AND ((:UNIFICADO = 1 AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL C
                WHERE C.CONTA = E.CODIGO_EMPENHO
                  AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0
                  AND (C.CODIGO_EMPRESA = :EMPRESA
                       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                                WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))))
     OR (:UNIFICADO <> 1 AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC,
                             VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
                WHERE EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                  AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
                  AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER)))
)sql";

// The user's active cost objects, of the account when it takes several,
// otherwise of the commitment in the company.
constexpr const char* kSqlPesquisaObjeto = R"sql(
SELECT /*PRG #4044*/ OC.DESCRICAO "Descrição", OC.CODIGO_OBJETO_CUSTO "Código"
  FROM VORTA_GER.OBJETO_CUSTO OC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND NVL(OC.ATIVO, 0) = 1
   AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER
   AND ((:POR_CONTA = 1 AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
                                     WHERE O.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL
                                       AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO))
     OR (:POR_CONTA <> 1 AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC
                                      WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                                        AND EC.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO)))
   AND UPPER(OC.DESCRICAO) LIKE :WordSearch
)sql";

// Repeats the conditions of the cost object search for one code, without the word filter, and
// returns the description ready for display. Both must change together.
constexpr const char* kSqlObjetoValido = R"sql(
SELECT /*PRG #4044*/ '(' || TRIM(OC.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(OC.DESCRICAO) DESCRICAO
  FROM VORTA_GER.OBJETO_CUSTO OC, VORTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, VORTA_RH.FUNCIONARIO FU
 WHERE OC.CODIGO_OBJETO_CUSTO = :OBJETO AND NVL(OC.ATIVO, 0) = 1
   AND OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO
   AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO AND FU.USERNAME = USER
   AND ((:POR_CONTA = 1 AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O
                                     WHERE O.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL
                                       AND O.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO))
     OR (:POR_CONTA <> 1 AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC
                                      WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
                                        AND EC.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO)))
)sql";

// The database function finds the account that a commitment, company and cost object lead to; the
// query only adds its description for the label.
constexpr const char* kSqlContaDoEmpenho = R"sql(
SELECT /*PRG #4044*/ C.CONTA || ' - ' || C.DESCRICAO CONTA
  FROM VORTA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = VORTA_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO)
)sql";

constexpr const char* kSqlPesquisaHistorico = R"sql(
 SELECT /*PRG #6101*/ codigo_historico "Código", descricao "Descrição" FROM vorta_fis.historico order by descricao
)sql";

constexpr const char* kSqlVisualizaHistorico = R"sql(
SELECT /*PRG #4044*/ VALOR_N FROM VORTA_FIS.PARAMETRO_CONTABIL WHERE NOME = 'p$_visualiza_historico_titulo_pagar'
)sql";

}  // namespace

// Builds the controls on the detail's datasets, so the detail must have created its data sources
// before this form. An owner of another type leaves detalhe_ null and the controls unbound; the
// other methods use detalhe_ without a test and so need the real owner.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Distribuição Financeira";
  detalhe_ = dynamic_cast<TF_Titulo_Pagar_Detalhe*>(owner);
  TDataSource* ds = detalhe_ ? detalhe_->DS_Custo_Titulo_Pagar : nullptr;
  TDataSource* totais = detalhe_ ? detalhe_->DS_Total_Custo : nullptr;
  lblValor = Rotulo(this, "lblValor", this, "Valor");
  DBEdit_Valor = CampoDB(this, "DBEdit_Valor", this, ds, "VALOR");
  GroupBox_Destino = Grupo(this, "GroupBox_Destino", this, "Destino");
  TWinControl* g = GroupBox_Destino;
  lblEmpenho = Rotulo(this, "lblEmpenho", g, "Empenho");
  DBEdit_Empenho = CampoDB(this, "DBEdit_Empenho", g, ds, "CODIGO_EMPENHO");
  b_Empenho = Botao(this, "b_Empenho", g, "", "Pesquisa");
  DBText_Empenho = TextoDB(this, "DBText_Empenho", g, ds, "DESCRICAO_EMPENHO");
  Rotulo(this, "lblObjetoCusto", g, "Objeto Custo");
  DBEdit_ObjetoCusto = CampoDB(this, "DBEdit_ObjetoCusto", g, ds, "CODIGO_OBJETO_CUSTO");
  b_ObjetoCusto = Botao(this, "b_ObjetoCusto", g, "", "Pesquisa");
  DBText_ObjetoCusto = TextoDB(this, "DBText_ObjetoCusto", g, ds, "DESCRICAO_OBJETO_CUSTO");
  lblContaContabil = Rotulo(this, "lblContaContabil", g, "");
  Rotulo(this, "lblObservacao", g, "Observaçâo");
  DBMemo_Observacao = make<TDBMemo>(this, "DBMemo_Observacao", g);
  if (ds) DBMemo_Observacao->bind(ds, "OBSERVACAO");
  pnlHistorico = Painel(this, "pnlHistorico", g);
  Rotulo(this, "lblHistorico", pnlHistorico, "Histórico Contábil");
  DBEdit_Historico = CampoDB(this, "DBEdit_Historico", pnlHistorico, ds, "CODIGO_HISTORICO");
  b_Historico = Botao(this, "b_Historico", pnlHistorico, "", "Pesquisa");
  DBText_Historico = TextoDB(this, "DBText_Historico", pnlHistorico, ds, "DESCRICAO_HISTORICO");
  Rotulo(this, "lblDistribuido", this, "Distribuído");
  DBText_Distribuido = TextoDB(this, "DBText_Distribuido", this, totais, "VALOR_DISTRIBUIDO");
  lblADistribuir = Rotulo(this, "lblADistribuir", this, "A Distribuir");
  DBText_ADistribuir = TextoDB(this, "DBText_ADistribuir", this, totais, "A_DISTRIBUIR");
  // This query belongs to the form, not to the detail, and keeps the last account checked. The
  // cost object methods read it later.
  Q_ContaContabil = QueryDaTela(this, "Q_ContaContabil", kSqlContaContabil);

  LigaF3(DBEdit_Empenho, b_Empenho);
  LigaF3(DBEdit_ObjetoCusto, b_ObjetoCusto);
  LigaF3(DBEdit_Historico, b_Historico);
  b_Empenho->OnClick = [this](TObject* s) { b_EmpenhoClick(s); };
  b_ObjetoCusto->OnClick = [this](TObject* s) { b_ObjetoCustoClick(s); };
  b_Historico->OnClick = [this](TObject* s) { b_HistoricoClick(s); };
  DBEdit_Empenho->OnExit = [this](TObject* s) { DBEdit_EmpenhoExit(s); };
  DBEdit_ObjetoCusto->OnExit = [this](TObject* s) { DBEdit_ObjetoCustoExit(s); };
  DBEdit_Historico->OnExit = [this](TObject* s) { DBEdit_HistoricoExit(s); };
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
  if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

// Gives how many cost objects the last checked account accepts. It is 0 when no account has been
// checked or none was found, so callers need no test of their own.
double TF_Titulo_Pagar_Detalhe_Custo::ObjetosDaConta() const {
  if (!Q_ContaContabil->Active() || Q_ContaContabil->IsEmpty()) return 0;
  return ValorOuZero(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->Value());
}

// Sets up the form for the current row on each display. The chart setting comes before the calls
// to the exit handler and verifica_conta_contabil, as the handler reads it. The block for a closed
// note comes after everything that may enable a control, so that it has the last word.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  FirstTabField = DBEdit_Valor;
  MainTable = c;
  B_Grava->SetEnabled(true);
  B_Novo->SetEnabled(!detalhe_->ModoDevolucao());
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  // A row whose ORIGEM is "A" keeps its commitment and cost object: fields and search buttons are
  // disabled, while the amount stays open.
  const bool adiantamento = c->FieldByName("ORIGEM")->AsString() == "A";
  for (TControl* ctl :
       {static_cast<TControl*>(DBEdit_Empenho), static_cast<TControl*>(b_Empenho),
        static_cast<TControl*>(DBEdit_ObjetoCusto), static_cast<TControl*>(b_ObjetoCusto)})
    ctl->SetEnabled(!adiantamento);
  // A new row has no codes to look up yet, so the label is just emptied. An existing row goes
  // through the exit handler, which shows its account.
  if (c->State() == dsInsert)
    lblContaContabil->Caption = "";
  else
    DBEdit_ObjetoCustoExit(DBEdit_ObjetoCusto);
  // Under the unified chart the account decides whether the cost object can be typed, so it is
  // looked up again for a row being edited. A new row has no account yet.
  if (c->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(c->FieldByName("CODIGO_EMPENHO")->Value());
  lblEmpenho->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  lblContaContabil->SetVisible(plano_contas_unificado != 1);
  auto historico = AbreQuery(kSqlVisualizaHistorico);
  // The history panel appears only when the accounting parameter exists and is 1; a missing
  // parameter hides it.
  pnlHistorico->SetVisible(!historico->IsEmpty() &&
                           ValorOuZero(historico->Fields(0)->Value()) == 1);
  // Once the incoming note is closed the distribution can only be read: the destination group, the
  // amount and both buttons are disabled.
  if (detalhe_->v_nota_entrada_fechado) {
    HabilitaControles(GroupBox_Destino, false);
    DBEdit_Valor->SetEnabled(false);
    B_Novo->SetEnabled(false);
    B_Grava->SetEnabled(false);
  }
  TF_DetailGrid2::FormShow(Sender);
}

// Reads the account and applies its rules on cost objects to the row and the controls. It puts the
// row into edit mode, as it may write or clear the cost object. Q_ContaContabil stays open
// afterwards for ObjetosDaConta and the cost object search.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const Variant& Empenho) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("EMPENHO").SetValue(Empenho);
  Q_ContaContabil->ParamByName("EMPRESA").SetValue(
      detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value());
  Q_ContaContabil->Open();
  if (!c->Editing()) c->Edit();
  // An account that was not found counts as one without a cost centre.
  const bool centro =
      !Q_ContaContabil->IsEmpty() &&
      ValorOuZero(Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->Value()) != 0;
  const double objetos = ObjetosDaConta();
  // An account with one cost object leaves no choice: the object is filled in and locked. With 3
  // objects the field is opened and the search offers those 3. With a count of 0 it is opened too,
  // but the objects then come from the commitment.
  if (centro && objetos == 1) {
    c->FieldByName("CODIGO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    c->FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(Q_ContaContabil->FieldByName("DESCRICAO_OBJETO_CUSTO")->Value());
    DBEdit_ObjetoCusto->SetEnabled(false);
    b_ObjetoCusto->SetEnabled(false);
  } else if (centro) {
    // The field is opened again here because an earlier account may have locked it, except on an
    // "A" row, which stays locked.
    const bool adiantamento = c->FieldByName("ORIGEM")->AsString() == "A";
    DBEdit_ObjetoCusto->SetEnabled(!adiantamento);
    b_ObjetoCusto->SetEnabled(!adiantamento);
  } else {
    // Without a cost centre the row must carry no cost object, so one left from the previous
    // account is removed and the field locked.
    c->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
    c->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    DBEdit_ObjetoCusto->SetEnabled(false);
    b_ObjetoCusto->SetEnabled(false);
  }
}

// Writes the chosen code and runs the exit handler, which validates it and fills the description.
// Cancelling the search leaves the row as it was.
void TF_Titulo_Pagar_Detalhe_Custo::b_EmpenhoClick(TObject*) {
  const Variant empresa = detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value();
  // These searches take finished SQL text without parameters, so the company is written into it as
  // a number. The unified query names :EMPRESA twice and both places need the value. The 2 points
  // to the code column, so the column order of the two queries must be kept.
  const Variant codigo =
      plano_contas_unificado == 1
          ? PesquisaGlobal2(StringReplace(kSqlPesquisaEmpenhoUnificado, ":EMPRESA",
                                          NumeroSQL(ValorOuZero(empresa)), true, false),
                            2, pgWordSearch, 3, 1)
          : PesquisaGlobal2(StringReplace(kSqlPesquisaEmpenho, ":EMPRESA",
                                          NumeroSQL(ValorOuZero(empresa)), true, false),
                            2, pgWordSearch, 3, 1);
  if (codigo.IsNull()) return;
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  if (!c->Editing()) c->Edit();
  c->FieldByName("CODIGO_EMPENHO")->SetValue(codigo);
  DBEdit_EmpenhoExit(DBEdit_Empenho);
}

// Validates the commitment or account and writes its description. An empty or disabled field is
// left alone, so the focus can pass through it and "A" rows are not checked again.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_EmpenhoExit(TObject*) {
  if (!DBEdit_Empenho->Enabled() || Trim(DBEdit_Empenho->Text()).empty()) return;
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  const Variant empenho = c->FieldByName("CODIGO_EMPENHO")->Value();
  // The account rules are applied before validation, so the cost object field already follows the
  // new account.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
  auto q = AbreQuery(kSqlEmpenhoValido,
                     {{"EMPENHO", empenho},
                      {"EMPRESA", detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value()},
                      {"UNIFICADO", Variant(plano_contas_unificado)}});
  // The lines below read the first row of the result, so they depend on Recusa not returning when
  // nothing was found.
  if (q->IsEmpty())
    Recusa(
        plano_contas_unificado == 1
            ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!"
            : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
        mtWarning, DBEdit_Empenho);
  if (!c->Editing()) c->Edit();
  // The description carries the code in brackets: code "4.01" with "Energia" shows as "(4.01)
  // Energia". Cost objects get the same layout from their SQL.
  c->FieldByName("DESCRICAO_EMPENHO")
      ->SetAsString("(" + Trim(empenho.AsString()) + ") " + Trim(q->Fields(0)->AsString()));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_ObjetoCustoClick(TObject*) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  // The account limits the choice only under the unified chart and when it accepts more than one
  // object. Otherwise the objects come from the commitment in the title's company, and the account
  // parameter goes as null. DBEdit_ObjetoCustoExit uses the same test, so search and check agree.
  const bool porConta = plano_contas_unificado == 1 && ObjetosDaConta() > 1;
  const Variant codigo = PesquisaPalavra(
      kSqlPesquisaObjeto, 2,
      {{"POR_CONTA", Variant(porConta ? 1 : 0)},
       {"CONTA_CONTABIL",
        porConta ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value() : Variant()},
       {"EMPENHO", c->FieldByName("CODIGO_EMPENHO")->Value()},
       {"EMPRESA", detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (codigo.IsNull()) return;
  if (!c->Editing()) c->Edit();
  c->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
  DBEdit_ObjetoCustoExit(DBEdit_ObjetoCusto);
}

// Shows the account that the row leads to; the label is emptied when there is none, so it does not
// keep the account of an earlier row.
void TF_Titulo_Pagar_Detalhe_Custo::MostraConta(const Variant& Empenho, const Variant& Objeto) {
  auto conta = AbreQuery(kSqlContaDoEmpenho,
                         {{"EMPENHO", Empenho},
                          {"EMPRESA", detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value()},
                          {"OBJETO", Objeto}});
  lblContaContabil->Caption = conta->IsEmpty() ? "" : conta->Fields(0)->AsString();
}

// Validates the cost object, then fills its description and the account label. FormShow also calls
// it to show the account of an existing row.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_ObjetoCustoExit(TObject*) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  const Variant empenho = c->FieldByName("CODIGO_EMPENHO")->Value();
  const Variant objeto = c->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
  // A locked field was not typed by the user, so it is not validated; only the account label is
  // refreshed.
  if (!DBEdit_ObjetoCusto->Enabled()) {
    MostraConta(empenho, objeto);
    return;
  }
  if (Trim(DBEdit_ObjetoCusto->Text()).empty()) return;
  // The account is read again so that ObjetosDaConta below answers for this row's account and not
  // for one checked earlier.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
  const bool porConta = plano_contas_unificado == 1 && ObjetosDaConta() > 1;
  auto q = AbreQuery(
      kSqlObjetoValido,
      {{"OBJETO", objeto},
       {"POR_CONTA", Variant(porConta ? 1 : 0)},
       {"CONTA_CONTABIL",
        porConta ? Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value() : Variant()},
       {"EMPENHO", empenho},
       {"EMPRESA", detalhe_->Titulo()->FieldByName("CODIGO_EMPRESA")->Value()}});
  // As with the commitment, the code below needs a row, so Recusa must leave the method here.
  if (q->IsEmpty())
    Recusa(
        plano_contas_unificado == 1
            ? "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!"
            : "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!",
        mtWarning, DBEdit_ObjetoCusto);
  if (!c->Editing()) c->Edit();
  c->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q->Fields(0)->Value());
  MostraConta(empenho, objeto);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_HistoricoClick(TObject*) {
  // The 1 points to the code, which is the first column of this query, unlike the other searches,
  // where it is the second.
  const Variant codigo = PesquisaLista(kSqlPesquisaHistorico, 1);
  if (codigo.IsNull()) return;
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  if (!c->Editing()) c->Edit();
  c->FieldByName("CODIGO_HISTORICO")->SetValue(codigo);
  // The row keeps both the code and the id of the history, so the id is looked up and written
  // along with the chosen code.
  c->FieldByName("ID_HISTORICO")
      ->SetValue(
          BuscaValorCampo("VORTA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", codigo));
  DBEdit_HistoricoExit(DBEdit_Historico);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_HistoricoExit(TObject*) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  // Looking at a row without editing it must not write to it.
  if (!c->Editing()) return;
  c->FieldByName("DESCRICAO_HISTORICO")
      ->SetValue(BuscaValorCampo("VORTA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO",
                                 c->FieldByName("CODIGO_HISTORICO")->Value()));
}

// Saves the row in one of two ways. In return mode it posts and applies the change itself and
// closes the form; otherwise the base class does the saving.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  // The exit handlers run before the test and the post, so their checks and the values they derive
  // are part of what is saved.
  ExecutaOnExit();
  if (Trim(DBEdit_Empenho->Text()).empty()) Recusa("Cadastre um empenho válido!", mtInformation);
  if (detalhe_->ModoDevolucao()) {
    // Post puts the row in the update cache and ApplyUpdates sends it to the database. If either
    // fails, the row goes back into edit mode so the user can correct it, and the error is passed
    // on.
    try {
      c->Post();
      c->ApplyUpdates();
    } catch (...) {
      if (c->Active() && !c->Editing()) c->Edit();
      throw;
    }
    // Clears the cache only after the updates were applied. FormClose asks about pending updates,
    // so this also keeps it from asking about a row just saved.
    c->CommitUpdates();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// In return mode the base class's closing is skipped in favour of the plain form's, and the
// question about unsaved changes is asked here.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery* c = detalhe_->Q_Custo_Titulo_Pagar;
  if (detalhe_->ModoDevolucao()) {
    TForm::FormClose(Sender, Action);
    // Two kinds of change are looked for: rows already posted to the cache but not applied, and
    // edits still open in the current row.
    if (c->UpdatesPending() || RegistroAlterado(c)) {
      if (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNo) ==
          mrYes) {
        c->Post();
        c->ApplyUpdates();
        c->CommitUpdates();
      }
    }
  } else {
    TF_DetailGrid2::FormClose(Sender, Action);
  }
  // The totals come from their own query, which does not follow the rows by itself. Reopening it
  // on each close, in both modes, brings the distributed and remaining amounts up to date.
  detalhe_->Q_Total_Custo->Close();
  detalhe_->Q_Total_Custo->Open();
}

}  // namespace vorta
