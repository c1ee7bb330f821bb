// Closing, cancelling, calculating and approving the order, and their undo:
// the clerk confirms, the checks run, the package moves the order in the
// database and the detail mirrors the new situation in the row it edits.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_JustificativaOrdemCompraGado.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/Webhooks.API.OrdemCompraAnimais.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// Every payment form of the order with the sum of their percentages.
const char* const kSqlValidaFormaPagamento = R"sql(
SELECT /*PRG# 3362*/ P.ID_FORMA_PAGAMEN_ORDEM_COMPRA, P.PORCENTAGEM,
       SUM(P.PORCENTAGEM) OVER() SOMA_PORCENTAGEM
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Run by Fechar once its checks have passed. The steps that follow in the button's handler may
// still fail, and ConcluiFechamento then takes this closing back.
const char* const kSqlFechar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.FECHAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// Serves two callers: the clerk's own undo in Fechar and the automatic reopening in
// ConcluiFechamento.
const char* const kSqlDesfazerFechar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_FECHAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// Run after the reception check, the clerk's answer and the justification dialog.
const char* const kSqlCancelar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.CANCELAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// Run without the check for receptions and notes that the cancelling goes through.
const char* const kSqlDesfazerCancelar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_CANCELAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// The one package step here that also binds the company, which is why Calcular calls ExecutaSQL
// itself instead of going through Executa.
const char* const kSqlCalcular = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.CALCULAR(:ID_ORDEM_COMPRA_GADO,:CODIGO_EMPRESA);
END;
)sql";

// Needs the order's number alone, so it goes through Executa like the other undo steps.
const char* const kSqlDesfazerCalcular = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_CALCULAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// Runs in the same transaction that reads the earlier values with kSqlAprovacaoAnterior.
const char* const kSqlAprovar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.APROVAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// Like the approval, it is followed by a post to the service, and its effect is put back when that
// post fails.
const char* const kSqlDesfazerAprovar = R"sql(
BEGIN
VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESFAZER_APROVAR(:ID_ORDEM_COMPRA_GADO);
END;
)sql";

// What the approval and its undo write on the order, read before the
// package runs so that a post the webhooks service refused puts the order
// back as it stood.
const char* const kSqlAprovacaoAnterior = R"sql(
SELECT /*PRG# 3362*/ SITUACAO, DATA_FECHAMENTO, USUARIO_FECHAMENTO, DATA_APROVACAO,
       USUARIO_APROVACAO
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Its parameters carry the names of the columns kSqlAprovacaoAnterior reads, because Aprovar
// builds the bind list from those names. A column added to the restore has to be added to the
// select, to this update and to the list in Aprovar together.
const char* const kSqlRestauraAprovacao = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.ORDEM_COMPRA_GADO
   SET SITUACAO = :SITUACAO, DATA_FECHAMENTO = :DATA_FECHAMENTO,
       USUARIO_FECHAMENTO = :USUARIO_FECHAMENTO, DATA_APROVACAO = :DATA_APROVACAO,
       USUARIO_APROVACAO = :USUARIO_APROVACAO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// A reception or a producer's note of the order keeps it from being cancelled.
const char* const kSqlRecebimentoOuNota = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM DUAL
 WHERE EXISTS (SELECT 1 FROM VORTA_PEC.RECEBIMENTO_GADO R
                WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
    OR EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
)sql";

// The approver's column must hold 1; ValidaAlteracaoValorNegociado treats a user without a row
// here the same as one without the right.
const char* const kSqlAlteraValorNegociadoSituacoes = R"sql(
SELECT /*PRG# 3362*/ ALTERAR_VALOR_NEGOCIADO
  FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO
)sql";

// Whatever is not an explicit Yes counts as a refusal.
bool Pergunta(const std::string& texto) {
  return MessageDlg(texto, mtConfirmation, mbYesNo) == mrYes;
}

// The order's package step, bound to the order's number.
void Executa(const char* sql, TQuery* Query) {
  // The number comes from the current row of Query, so the dataset must stand on the order being
  // moved. The package's effect is not reflected in that row: the button handlers write the new
  // situation afterwards.
  ExecutaSQL(sql,
             {{"ID_ORDEM_COMPRA_GADO", Query->FieldByName("Número Ordem Compra")->AsVariant()}});
}

// Percentages of payment forms are kept to the hundredth: their sum is
// compared as the database adds them, not as binary fractions do.
double Percentual(double valor) { return std::round(valor * 1e6) / 1e6; }

// Leaves an edit already under way untouched and does not post: the row remains in edit, with the
// mirrored values pending.
void PoeEmEdicao(TDataSet* ds) {
  if (!ds->Editing()) ds->Edit();
}

}  // namespace

// ---- the operations ---------------------------------------------------------------

bool TF_OrdemCompraDetalhe::Fechar(TQuery* Query) {
  // The row's situation picks the direction: "FE" means the order is closed and is to be reopened,
  // anything else that it is to be closed. The result is true once the package step has run and
  // false when the clerk declines. The row itself is left as it was.
  if (Query->FieldByName("Situação")->AsString() == "FE") {
    if (!Pergunta("Deseja desfazer o fechamento?")) return false;
    Executa(kSqlDesfazerFechar, Query);
    return true;
  }
  // The checks below apply to closing alone, and they count on Recusa to leave the method; if it
  // returned, the package would close an order that failed them.
  if (!Pergunta("Deseja fechar a ordem selecionada?")) return false;
  // Created at the first closing and kept in the form's member for later ones, hence the Close
  // before the new number is bound.
  if (!Q_ValidaFormaPagamento)
    Q_ValidaFormaPagamento = QueryDaTela(this, "Q_ValidaFormaPagamento", kSqlValidaFormaPagamento);
  Q_ValidaFormaPagamento->Close();
  Q_ValidaFormaPagamento->ParamByName("ID_ORDEM_COMPRA_GADO")
      .SetValue(Query->FieldByName("Número Ordem Compra")->AsVariant());
  Q_ValidaFormaPagamento->Open();
  // Without rows there is no sum to read, so the missing payment forms get a message of their own
  // before the percentages are looked at.
  if (Q_ValidaFormaPagamento->IsEmpty())
    Recusa("É necessário cadastrar as Formas de Pagamento! ", mtError);
  // Each row carries the total of the whole order, so reading the first one is enough. Forms of
  // 33.33, 33.33 and 33.34 may add up in binary to a hair off 100; rounded to six decimals they
  // give exactly 100 and pass both tests. A true 99.99 stays below 100 and is refused.
  const double soma =
      Percentual(ValorOuZero(Q_ValidaFormaPagamento->FieldByName("SOMA_PORCENTAGEM")->Value()));
  if (soma < 100)
    Recusa("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! ", mtError);
  if (soma > 100)
    Recusa("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", mtError);
  // The monitoring number is demanded only with the integration parameter at 1. Trim makes a field
  // of blanks count as missing, and the edit's control goes along with the refusal.
  if (NumeroCampo(Lista()->Q_Parametro_Compra, "UTILIZA_INTEGRACAO_NICEPLANET") == 1 &&
      Trim(Query->FieldByName("NUMERO_MONITORAMENTO_TAC")->AsString()).empty())
    Recusa("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ", mtWarning,
           FindComponent<TWinControl>("DBEdtNumeroTAC"));
  // Last, so that a refused check leaves the order in the database as it was.
  Executa(kSqlFechar, Query);
  return true;
}

// Runs the steps that belong to a closing already made by the package. If they answer false or
// throw, the package reopens the order, so the caller finds it either closed with its steps done
// or open again. It must be called after Fechar has closed the order, not after it has undone a
// closing.
bool TF_OrdemCompraDetalhe::ConcluiFechamento(TQuery* Query, const std::function<bool()>& Passos) {
  bool concluiu = false;
  try {
    concluiu = Passos();
  } catch (...) {
    // The reopening comes before the rethrow, so the original error still reaches the caller once
    // the order is open again.
    Executa(kSqlDesfazerFechar, Query);
    throw;
  }
  if (!concluiu) Executa(kSqlDesfazerFechar, Query);
  return concluiu;
}

// Works in both directions like Fechar: "CA" leads to the undo, other situations to the
// cancelling.
bool TF_OrdemCompraDetalhe::Cancelar(TQuery* Query) {
  if (Query->FieldByName("Situação")->AsString() == "CA") {
    if (!Pergunta("Deseja desfazer o cancelamento?")) return false;
    Executa(kSqlDesfazerCancelar, Query);
    return true;
  }
  // The count comes from DUAL and is therefore 0 or 1, however many receptions or notes the order
  // has. It is checked before the question, so the clerk is not asked about a cancelling that
  // cannot go ahead.
  auto existe =
      AbreQuery(kSqlRecebimentoOuNota,
                {{"ID_ORDEM_COMPRA_GADO", Query->FieldByName("Número Ordem Compra")->AsVariant()}});
  if (ValorOuZero(existe->FieldByName("QUANTIDADE")->Value()) > 0)
    Recusa(
        "Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!",
        mtInformation);
  if (!Pergunta("Deseja cancelar a ordem selecionada?")) return false;
  // The global pointer gives the dialog to whoever needs it while it is open. The inner block ends
  // its life before the package runs, and the scope guard frees it even if ShowModal throws, in
  // which case the order is not cancelled.
  F_JustificativaOrdemCompraGado =
      make<TF_JustificativaOrdemCompraGado>(&Application(), "F_JustificativaOrdemCompraGado");
  {
    ScopeExit libera([] {
      if (F_JustificativaOrdemCompraGado) F_JustificativaOrdemCompraGado->Free();
    });
    F_JustificativaOrdemCompraGado->ShowModal();
  }
  // However the reason's dialog was left, the order is cancelled.
  Executa(kSqlCancelar, Query);
  return true;
}

// "AC" is the calculated situation here and leads to the undo. Returns false only when the clerk
// answers no; a failure of the package leaves as an exception.
bool TF_OrdemCompraDetalhe::Calcular(TQuery* Query) {
  if (Query->FieldByName("Situação")->AsString() == "AC") {
    if (!Pergunta("Deseja desfazer o calculo de acerto?")) return false;
    Executa(kSqlDesfazerCalcular, Query);
    return true;
  }
  if (!Pergunta("Deseja calcular a ordem selecionada?")) return false;
  // The company is taken from the order's own row, not from the session.
  ExecutaSQL(kSqlCalcular,
             {{"ID_ORDEM_COMPRA_GADO", Query->FieldByName("Número Ordem Compra")->AsVariant()},
              {"CODIGO_EMPRESA", Query->FieldByName("Empresa")->AsVariant()}});
  return true;
}

// Approves the order, or undoes the approval when the row shows "AP", and tells the webhooks
// service. Returns false if the clerk declines. On an exception the row has not been touched, so
// the caller must mirror the new situation only after a true result.
bool TF_OrdemCompraDetalhe::Aprovar(TQuery* Query) {
  const std::string numero = Query->FieldByName("Número Ordem Compra")->AsString();
  // Fixed before the package runs, because the question, the package step and the operation sent
  // to the service must agree on the direction.
  const bool desfaz = Query->FieldByName("Situação")->AsString() == "AP";
  if (!Pergunta(desfaz ? "Deseja desfazer aprovação?" : "Deseja aprovar a ordem selecionada?"))
    return false;
  // The package may still refuse: the webhook service hears only of an
  // approval (or an undo) the package made. It is told once the package's
  // transaction is committed (no writer waits on the service, whose log is
  // written on a connection of its own); when it cannot be told, the order
  // gets back the situation, dates and users it had before, so that it
  // stays as the service knows it and as the screen still shows it. The
  // package's counterpart would stamp today and this clerk instead.
  TDatabase& banco = *Query->Database();
  // The same number twice: as text for the service and as a Variant for the binds.
  const Variant ordem = Query->FieldByName("Número Ordem Compra")->AsVariant();
  // Declared outside the transaction's lambda, as the restore below needs the values after that
  // transaction has ended.
  std::vector<std::pair<std::string, Variant>> anterior;
  // Reading the old values and running the package share one transaction, so the values kept
  // belong to the state the package changed. If the package refuses, the exception leaves from
  // here: nothing is posted and nothing has to be restored.
  NaTransacao(banco, [&] {
    auto linha = AbreQuery(kSqlAprovacaoAnterior, {{"ID_ORDEM_COMPRA_GADO", ordem}});
    // The order's key goes in first, then the five columns under their own names, which makes the
    // list a complete set of binds for kSqlRestauraAprovacao. Null dates or users are carried as
    // they are and written back as null.
    anterior = {{"ID_ORDEM_COMPRA_GADO", ordem}};
    for (const char* coluna : {"SITUACAO", "DATA_FECHAMENTO", "USUARIO_FECHAMENTO",
                               "DATA_APROVACAO", "USUARIO_APROVACAO"})
      anterior.emplace_back(coluna, linha->FieldByName(coluna)->Value());
    Executa(desfaz ? kSqlDesfazerAprovar : kSqlAprovar, Query);
  });
  try {
    // "I" announces an approval and "D" its undo.
    EnviaWebhookOrdemCompraAnimais(numero, desfaz ? "D" : "I");
  } catch (const Exception&) {
    // The first transaction is already committed and cannot be rolled back, so the old values are
    // written in a new one. The rethrow then keeps the caller from showing a situation the order
    // does not have.
    NaTransacao(banco, [&] { ExecutaSQL(kSqlRestauraAprovacao, anterior); });
    throw;
  }
  return true;
}

void TF_OrdemCompraDetalhe::EnviaWebhookOrdemCompraAnimais(
    const std::string& AId_OrdemCompraAnimais, const std::string& AOperacao) {
  // With the integration inactive nothing is sent and nothing fails, so the approval stands
  // without a post.
  if (!IntegracaoAtiva("CorvellaWebhooks", "OrdemCompraAnimais")) return;
  try {
    auto documento = std::make_unique<TOrdemCompraAnimais>();
    OrdemCompraAnimais = documento.get();
    const std::string resultado =
        OrdemCompraAnimais->Post_OrdemCompraAnimais(AId_OrdemCompraAnimais, AOperacao, "N");
    // The service's answer is a text: "OK" is success, and any other text becomes the message of
    // the error.
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    // Standard exceptions are turned into Exception, the type Aprovar catches to restore the
    // order; one left as it was could pass that handler by.
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}

// Lets the negotiated value be changed in three steps: no live settlement, a login, and the right
// of the user. There is no false result: a refusal leaves through Recusa or Abort, so callers have
// to expect an exception rather than test the answer.
bool TF_OrdemCompraDetalhe::ValidaAlteracaoValorNegociado() {
  if (ExisteAcerto())
    Recusa("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!");
  F_LoginOrdemCompra = make<TF_LoginOrdemCompra>(this, "F_LoginOrdemCompra");
  ScopeExit libera([] {
    if (F_LoginOrdemCompra) F_LoginOrdemCompra->Free();
  });
  F_LoginOrdemCompra->ShowModal();
  // Giving up the login ends the operation silently, without a message.
  if (!F_LoginOrdemCompra->conectou) Abort();
  // Looked up after the login dialog has closed, for the user the session reports at that moment.
  auto direito =
      AbreQuery(kSqlAlteraValorNegociadoSituacoes, {{"USUARIO", Variant(UsuarioAtual())}});
  // A user without an employee row, a null right and a right other than 1 are all refused.
  if (direito->IsEmpty() ||
      ValorOuZero(direito->FieldByName("ALTERAR_VALOR_NEGOCIADO")->Value()) != 1)
    Recusa(
        "Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.");
  return true;
}

// ---- the situation buttons ---------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton25Click(TObject*) {
  TF_OrdemCompra* lista = Lista();
  // The package works on what is stored, so a pending edit is saved first. The row then goes back
  // into edit, since the clerk had it open.
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
  }
  // Kept for the branches after Fechar. Fechar reads the same field again, so nothing in between
  // may change the row's situation.
  const bool desfaz = MainTable->FieldByName("Situação")->AsString() == "FE";
  // Only the reopening depends on the plannings; a closing does not ask for them.
  if (desfaz && !lista->ValidaPlanejamentos()) return;
  lista->validaFormaPagamento(NumeroOrdem());
  // Post moves the batch being edited into the cached updates, without which the test below would
  // miss it.
  if (Q_LoteAbate->Editing()) Q_LoteAbate->Post();
  if (Q_LoteAbate->Active() && Q_LoteAbate->UpdatesPending()) {
    // The cached batches are written in a transaction of their own, and CommitUpdates empties the
    // cache only after it has succeeded. If it fails, the changes are still pending and the order
    // is not closed.
    NaTransacao(*Q_LoteAbate->Database(), [&] { Q_LoteAbate->ApplyUpdates(); });
    Q_LoteAbate->CommitUpdates();
  }
  // A declined question ends here: the batches stay saved, the situation as it was.
  if (!Fechar(MainTable)) return;

  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  // The parties may change again once the order is reopened, and no longer
  // once it is closed, where the company approves its orders.
  auto habilitaPartes = [this](bool habilita) {
    if (NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") != 1) return;
    for (TControl* c : std::initializer_list<TControl*>{
             DBEdit1, DBEdit2, DBEdit3, SpeedButton12, SpeedButton9, SpeedButton10,
             DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
      c->SetEnabled(habilita);
  };
  // Future market handling needs both the company's parameter and the order's own mark.
  const bool mercadoFuturo =
      NumeroCampo(lista->Q_Parametro_Compra, "ACEITE_NEGOCIACAO_FUTURA") == 1 &&
      NumeroCampo(MainTable, "NEGOCIACAO_MERCADO_FUTURO") == 1;
  if (desfaz) {
    // The package has already reopened the order; the row now gets the same state by hand:
    // pending, with closing date and user emptied.
    PoeEmEdicao(MainTable);
    campo("Situação")->SetAsString("PE");
    campo("Descrição Situação")->SetAsString("Pendente");
    campo("DATA_FECHAMENTO")->Clear();
    campo("USUARIO_FECHAMENTO")->Clear();
    // The answer and the refusal's reason belonged to the closed negotiation, so they go when it
    // becomes pending again.
    if (mercadoFuturo) {
      campo("SITUACAO_NEGOCIACAO_M_FUTURO")->SetAsString("P");
      campo("DESCR_SIT_NEGOCIACAO_M_FUTURO")->SetAsString("Pendente");
      campo("RESPOSTA_NEGOCIACAO_M_FUTURO")->Clear();
      campo("JUSTIFICA_RECUSA_NEGOCIACAO")->Clear();
    }
    // Called after the fields are written, as it is handed the row whose situation has just
    // changed.
    AtivaBotoes(MainTable);
    habilitaPartes(true);
    return;
  }
  // The package has closed the order; with the parameters contradicting
  // each other, or the justification missing, it is reopened and the
  // screen keeps the situation it showed.
  if (!ConcluiFechamento(MainTable, [lista] {
        // The parameters are validated after the package has closed the order; false makes
        // ConcluiFechamento reopen it.
        if (!lista->validarParametrizacaoAprovacaoPrecoAcimaTabela()) return false;
        lista->fecharOrdemCompraGado();
        return true;
      }))
    return;
  // Outside ConcluiFechamento: an error in the attachment or the PDF no longer reopens the order.
  lista->gerarAnexoParaAprovacao();
  if (mercadoFuturo) lista->gravaPDFOrdemCompra(campo("Número Ordem Compra")->AsFloat());
  AtivaBotoes(MainTable);
  habilitaPartes(false);
}

void TF_OrdemCompraDetalhe::SpeedButton28Click(TObject*) {
  // The row still shows the situation from before the package step, so "not CA" below means that
  // the order has just been cancelled, and "CA" that its cancelling has just been undone.
  if (Cancelar(MainTable)) {
    auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
    PoeEmEdicao(MainTable);
    if (campo("Situação")->AsString() != "CA") {
      campo("Situação")->SetAsString("CA");
      campo("Descrição Situação")->SetAsString("Cancelada");
    } else {
      // The undo leads to pending, not to the situation held before the cancelling: an order that
      // was "FE" when cancelled comes back as "PE", without closing date and user.
      campo("Situação")->SetAsString("PE");
      campo("Descrição Situação")->SetAsString("Pendente");
      campo("DATA_FECHAMENTO")->Clear();
      campo("USUARIO_FECHAMENTO")->Clear();
    }
  }
  // Runs even after a declined question.
  AtivaBotoes(MainTable);
}

void TF_OrdemCompraDetalhe::SpeedButton38Click(TObject*) {
  TF_OrdemCompra* lista = Lista();
  F_LoginOrdemCompra = make<TF_LoginOrdemCompra>(this, "F_LoginOrdemCompra");
  ScopeExit libera([] {
    if (F_LoginOrdemCompra) F_LoginOrdemCompra->Free();
  });
  // The login comes first and the approval right is checked after it; Aprovar and its question are
  // reached only when both have passed.
  F_LoginOrdemCompra->ShowModal();
  if (!F_LoginOrdemCompra->conectou) {
    MessageDlg("Usuário e Senha não conferem!", mtWarning, {mbOK});
    return;
  }
  if (!lista->PermissaoAprovacao()) {
    MessageDlg("Usuário sem permissão para esta operação!", mtWarning, {mbOK});
    return;
  }
  if (Aprovar(MainTable)) {
    auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
    // A failed post leaves Aprovar by exception, so the row gets its new situation only when the
    // database and the service agree.
    PoeEmEdicao(MainTable);
    const double numero = campo("Número Ordem Compra")->AsFloat();
    // As in the cancelling, the field still holds the old value: other than "AP" means just
    // approved.
    if (campo("Situação")->AsString() != "AP") {
      campo("Situação")->SetAsString("AP");
      campo("Descrição Situação")->SetAsString("Aprovada");
      lista->InsereLog("AP", numero);
    } else {
      // An undone approval goes back one step, to closed, not to pending. The closing is stamped
      // with today's date from the server, without the time, and with the current user.
      campo("Situação")->SetAsString("FE");
      campo("Descrição Situação")->SetAsString("Fechada");
      campo("DATA_FECHAMENTO")->SetValue(Variant(DateOf(DataHoraServidor())));
      campo("USUARIO_FECHAMENTO")->SetAsString(UsuarioAtual());
      lista->InsereLog("CA", numero);
    }
    AtivaBotoes(MainTable);
  }
  // Also reached when the clerk declined the question, so the situation is read again from the row
  // instead of being assumed from the operation.
  if (NumeroCampo(Q_Parametros, "APROVACAO_ORDEM_COMPRA") != 1) return;
  const std::string situacao = MainTable->FieldByName("Situação")->AsString();
  // In "AP" and "RE" the approval's lock is applied; in other situations, such as "FE" after an
  // undo, the listed controls are opened.
  if (situacao != "AP" && situacao != "RE") {
    for (TControl* c : std::initializer_list<TControl*>{
             SpeedButton6, SpeedButton11, SpeedButton13, DBEdit1, DBEdit2, DBEdit3, SpeedButton12,
             SpeedButton9, SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate,
             DBDateEmbarque, DBDateAbate})
      c->SetEnabled(true);
    DBGrid14->ReadOnly = true;
  } else {
    TravaAprovacao(true);
  }
}

}  // namespace vorta
