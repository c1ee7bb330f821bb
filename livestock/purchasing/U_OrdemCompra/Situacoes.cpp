// The status buttons follow the current order's situation and move it on:
// close and reopen, cancel and undo, calculate and undo, approve and undo,
// each through the order detail's operation on a detail created hidden; and
// the history of approvals.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraJustificativaPreco.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The key comes from the sequence inside the statement, so callers pass just the order and the
// type.
const char* const kSqlInsereLog = R"sql(
INSERT /*PRG# 3356*/ INTO VORTA_PEC.HISTORICO_APROVACAO_COMPRA
  (ID_HISTORICO_APROVACAO_COMPRA, ID_ORDEM_COMPRA_GADO, TIPO)
VALUES
  (VORTA_PEC.SQ_HISTORICO_APROVACAO_COMPRA.NEXTVAL, :ID_ORDEM_COMPRA_GADO, :TIPO)
)sql";

// What each status button does for a situation: enabled or not (approve:
// only with the right) and the hint that tells closing from its undo.
struct EstadoBotoes {
  // Compared with the list's "Situação" field, which holds the two-letter code and not its
  // description.
  const char* Situacao;
  bool Fechar, Cancelar;
  bool Aprovar;  // with the approval right
  const char *DicaFechar, *DicaCancelar, *DicaAprovar;
};

// One row for each situation that AtivaBotoes knows. A hint names what the click would do next:
// for "FE" the first button stays enabled but reads as the undo, and for "CA" the second one does.
// A new situation needs a row here, otherwise the buttons keep the state of the order shown
// before.
constexpr EstadoBotoes kEstados[] = {
    {"PE", true, true, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"FE", true, false, true, "Desfazer fechamento", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"CA", false, true, false, "Fecha Ordem Compra", "Desfazer cancelamento",
     "Aprova Ordem Compra"},
    {"AC", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
    {"AP", false, false, true, "Fecha Ordem Compra", "Cancela Aprovação", "Desfazer aprovação"},
    {"RE", false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
};

// An item of the order priced above the origination table's margin.
const char* const kSqlItemAcimaTabela = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND I.SITUACAO = 'AM'
)sql";

// The row written at once, and in edit again for what follows.
void GravaEEdita(TQuery* ordem) {
  // Post runs MainTableBeforePost, which may itself update receptions and notes. Keeping Post and
  // ApplyUpdates in one transaction makes those updates go back if the order's own save fails.
  NaTransacao(*ordem->Database(), [&] {
    if (ordem->Editing()) ordem->Post();
    ordem->ApplyUpdates();
  });
  // Comes after the transaction, so the pending changes are dropped from the cache only once the
  // database has accepted them.
  ordem->CommitUpdates();
  ordem->Edit();
}

// The detail's operation may leave the row in edit or not, so the status actions call this before
// they set fields.
void EmEdicao(TDataSet* ds) {
  if (!ds->Editing()) ds->Edit();
}

}  // namespace

// Q_Permissao is opened by FormShow for the user and company of that moment. The first row's user
// is compared with the current user, and a closed or empty query means no right.
bool TF_OrdemCompra::PermissaoAprovacao() {
  if (!Q_Permissao->Active() || Q_Permissao->IsEmpty()) return false;
  Q_Permissao->First();
  return Q_Permissao->FieldByName("USUARIO")->AsString() == UsuarioAtual();
}

// Needs both the company's approval parameter at 1 and the user's own right. A missing parameter
// row counts as no approval.
bool TF_OrdemCompra::DireitoAprovacao() {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return false;
  if (ValorOuZero(Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA")->Value()) != 1) return false;
  return PermissaoAprovacao();
}

// Called when the list scrolls, when the form shows and after each status action. With no query, a
// closed one or an empty one it leaves the buttons untouched.
void TF_OrdemCompra::AtivaBotoes(TQuery* Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return;
  const std::string situacao = Query->FieldByName("Situação")->AsString();
  for (const EstadoBotoes& e : kEstados) {
    if (situacao != e.Situacao) continue;
    SpeedButton1->SetEnabled(e.Fechar);
    SpeedButton2->SetEnabled(e.Cancelar);
    // The table says whether the situation allows approving, the right says whether this user may.
    // Both must hold.
    SpeedButton4->SetEnabled(e.Aprovar && DireitoAprovacao());
    SpeedButton1->Hint = e.DicaFechar;
    SpeedButton2->Hint = e.DicaCancelar;
    SpeedButton4->Hint = e.DicaAprovar;
    // Calculating belongs to the settlement: the button only tells which
    // way it would go.
    SpeedButton3->SetEnabled(false);
    SpeedButton3->Hint = situacao == "AC" ? "Desfazer calculo de acerto" : "Calcula Ordem Compra";
    return;
  }
}

// The approval actions pass "AP" for an approval and "CA" for an approval taken back, so in this
// history "CA" does not mean a cancelled order.
void TF_OrdemCompra::InsereLog(const std::string& tipo, double ordem_compra) {
  ExecutaSQL(kSqlInsereLog,
             {{"ID_ORDEM_COMPRA_GADO", Variant(ordem_compra)}, {"TIPO", Variant(tipo)}});
}

// ---- the status actions ------------------------------------------------------------

namespace {

// The order detail the status buttons work through: created hidden, owned by
// the list, released however the action ends.
class DetalheOculto {
 public:
  // Fills the same global pointer that the new, change and delete path uses. Because the form is
  // not shown, MainTableBeforePost finds it not Showing and moves no focus to its edits.
  explicit DetalheOculto(TF_OrdemCompra* lista) {
    F_OrdemCompraDetalhe = make<TF_OrdemCompraDetalhe>(lista, "F_OrdemCompraDetalhe");
  }
  ~DetalheOculto() {
    if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->Free();
    F_OrdemCompraDetalhe = nullptr;
  }
  // A copy would free the same detail twice, so copying is ruled out.
  DetalheOculto(const DetalheOculto&) = delete;
  DetalheOculto& operator=(const DetalheOculto&) = delete;
  TF_OrdemCompraDetalhe* operator->() const { return F_OrdemCompraDetalhe; }
};

}  // namespace

// One button closes and reopens. The direction is read first, before the detail's operation can
// alter the row.
void TF_OrdemCompra::SpeedButton1Click(TObject*) {
  const bool reabre = MainTable->FieldByName("Situação")->AsString() == "FE";
  // Asked before the detail is created: an order with finished transport planning is not reopened.
  if (reabre && !ValidaPlanejamentos()) return;
  DetalheOculto detalhe(this);
  // A refusal here leaves the method by an exception, and the destructor of detalhe still frees
  // the form.
  validaFormaPagamento(MainTable->FieldByName("Número Ordem Compra")->AsVariant());
  if (!detalhe->Fechar(MainTable)) return;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  // Futures handling needs both the company's parameter and the order's own flag at 1. A closed or
  // empty parameter query counts as 0.
  const bool mercadoFuturo =
      ValorOuZero(Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty()
                      ? Q_Parametro_Compra->FieldByName("ACEITE_NEGOCIACAO_FUTURA")->Value()
                      : Variant()) == 1 &&
      ValorOuZero(campo("NEGOCIACAO_MERCADO_FUTURO")->Value()) == 1;
  if (!reabre) {
    // A refusal after the package closed the order reopens it.
    if (!detalhe->ConcluiFechamento(MainTable, [this] {
          // The parameter check runs first because fecharOrdemCompraGado already saves the row.
          // Returning false reports the refusal to ConcluiFechamento, and the attachment and PDF
          // steps below are then skipped.
          if (!validarParametrizacaoAprovacaoPrecoAcimaTabela()) return false;
          fecharOrdemCompraGado();
          return true;
        }))
      return;
    gerarAnexoParaAprovacao();
    if (mercadoFuturo) gravaPDFOrdemCompra(campo("Número Ordem Compra")->AsFloat());
    AtivaBotoes(MainTable);
    return;
  }
  // From here on the order goes back to pending. The closing day and user are cleared with the
  // situation, so that a pending order shows no closing.
  EmEdicao(MainTable);
  campo("Situação")->SetAsString("PE");
  campo("Descrição Situação")->SetAsString("Pendente");
  campo("DATA_FECHAMENTO")->Clear();
  campo("USUARIO_FECHAMENTO")->Clear();
  // An answer given on the futures deal belonged to the closed order, so it is reset to pending
  // and the reply and the reason for refusal are emptied.
  if (mercadoFuturo) {
    campo("SITUACAO_NEGOCIACAO_M_FUTURO")->SetAsString("P");
    campo("DESCR_SIT_NEGOCIACAO_M_FUTURO")->SetAsString("Pendente");
    campo("RESPOSTA_NEGOCIACAO_M_FUTURO")->Clear();
    campo("JUSTIFICA_RECUSA_NEGOCIACAO")->Clear();
  }
  // The post passes through MainTableBeforePost, so reopening can be refused by the same checks as
  // any other save.
  MainTable->Post();
  AtivaBotoes(MainTable);
}

// Ends in one of three ways: closed with a justification when an item is above the table, closed
// plainly when automatic approval is off, or approved at once when it is on and no item is above.
void TF_OrdemCompra::fecharOrdemCompraGado() {
  auto acima = AbreQuery(
      kSqlItemAcimaTabela,
      {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  const bool acimaTabela = ValorOuZero(acima->FieldByName("QUANTIDADE")->Value()) > 0;
  // Both branches leave the row in edit, which the field assignments below need. Changes already
  // pending are saved first, apart from the change of situation.
  if (MainTable->Editing()) {
    GravaEEdita(MainTable);
  } else {
    MainTable->Edit();
  }
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  auto fecha = [&] {
    campo("Situação")->SetAsString("FE");
    campo("Descrição Situação")->SetAsString("Fechada");
    campo("DATA_FECHAMENTO")->SetValue(Variant(DateOf(DataHoraServidor())));
    campo("USUARIO_FECHAMENTO")->SetAsString(UsuarioAtual());
    GravaEEdita(MainTable);
  };
  if (acimaTabela) {
    auto* justificativa =
        make<TF_OrdemCompraJustificativaPreco>(this, "F_OrdemCompraJustificativaPreco");
    // Keeps the form alive until its memo has been read below, and frees it also when the refusal
    // throws.
    ScopeExit libera([justificativa] { justificativa->Free(); });
    justificativa->ShowModal();
    const std::string texto = justificativa->MemoJustificativa->Text();
    // Text made only of spaces counts as empty. The refusal comes before the situation is touched.
    if (Trim(texto).empty())
      Recusa("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços");
    campo("JUSTIFICATIVA_ACIMA_TABELA")->SetAsString(texto);
    fecha();
    return;
  }
  // With no parameter row the answer is no, and the order is closed and waits for a person to
  // approve it.
  const bool aprovaAutomatico =
      Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
      ValorOuZero(Q_Parametro_Compra->FieldByName("APROVACAO_PRECO_ACIMA_WF")->Value()) == 1;
  if (!aprovaAutomatico) {
    fecha();
    return;
  }
  // Goes straight to approved without passing through "FE". The history row is written after the
  // save, so a refused save leaves no approval in the history.
  campo("Situação")->SetAsString("AP");
  campo("Descrição Situação")->SetAsString("Aprovada");
  GravaEEdita(MainTable);
  InsereLog("AP", campo("Número Ordem Compra")->AsFloat());
}

// Switches between cancelled and pending: "CA" becomes "PE", and another situation becomes "CA".
// The detail's Cancelar must agree first.
void TF_OrdemCompra::SpeedButton2Click(TObject*) {
  DetalheOculto detalhe(this);
  if (!detalhe->Cancelar(MainTable)) return;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  EmEdicao(MainTable);
  const bool desfaz = campo("Situação")->AsString() == "CA";
  campo("Situação")->SetAsString(desfaz ? "PE" : "CA");
  campo("Descrição Situação")->SetAsString(desfaz ? "Pendente" : "Cancelada");
  // Cleared in both directions, since neither a cancelled nor a pending order keeps a closing.
  campo("DATA_FECHAMENTO")->Clear();
  campo("USUARIO_FECHAMENTO")->Clear();
  MainTable->Post();
  AtivaBotoes(MainTable);
}

// Switches between calculated and received. The undo returns to "RE" and not to pending, so the
// reception stays recognised in the situation.
void TF_OrdemCompra::SpeedButton3Click(TObject*) {
  DetalheOculto detalhe(this);
  if (!detalhe->Calcular(MainTable)) return;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  EmEdicao(MainTable);
  const bool desfaz = campo("Situação")->AsString() == "AC";
  campo("Situação")->SetAsString(desfaz ? "RE" : "AC");
  campo("Descrição Situação")->SetAsString(desfaz ? "Recebida" : "Calculada");
  MainTable->Post();
  AtivaBotoes(MainTable);
}

// Approves or takes an approval back after a login. Three things must pass in turn: the login, the
// approval permission and the detail's own Aprovar.
void TF_OrdemCompra::SpeedButton4Click(TObject*) {
  F_LoginOrdemCompra = make<TF_LoginOrdemCompra>(this, "F_LoginOrdemCompra");
  ScopeExit libera([] {
    if (F_LoginOrdemCompra) F_LoginOrdemCompra->Free();
  });
  F_LoginOrdemCompra->ShowModal();
  // Read after the dialog has closed, which works because the form is freed only at the end of the
  // method.
  if (!F_LoginOrdemCompra->conectou) {
    MessageDlg("Usuário e Senha não conferem!", mtWarning, {mbOK});
    return;
  }
  if (!PermissaoAprovacao()) {
    MessageDlg("Usuário sem permissão para esta operação!", mtWarning, {mbOK});
    return;
  }
  DetalheOculto detalhe(this);
  if (!detalhe->Aprovar(MainTable)) return;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  // Kept before the post, so the history names this order whatever the list does with its current
  // row afterwards.
  const double numero = campo("Número Ordem Compra")->AsFloat();
  EmEdicao(MainTable);
  if (campo("Situação")->AsString() != "AP") {
    campo("Situação")->SetAsString("AP");
    campo("Descrição Situação")->SetAsString("Aprovada");
    MainTable->Post();
    InsereLog("AP", numero);
  } else {
    // Taking an approval back returns the order to closed, stamped with the server's current day
    // and the current user in place of the earlier closing.
    campo("Situação")->SetAsString("FE");
    campo("Descrição Situação")->SetAsString("Fechada");
    campo("DATA_FECHAMENTO")->SetValue(Variant(DateOf(DataHoraServidor())));
    campo("USUARIO_FECHAMENTO")->SetAsString(UsuarioAtual());
    MainTable->Post();
    InsereLog("CA", numero);
  }
  AtivaBotoes(MainTable);
}

}  // namespace vorta
