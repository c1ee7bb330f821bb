/*
 * Edits one distribution line in the detail screen's query, checking each code as its field is
 * left. The searches write their choice to the row and then call the same exit handler, so typed
 * and searched codes pass the same checks. The exits chain: the empenho or the cost object yields
 * an account, and the account's exit fills in its code and description. With the unified chart,
 * verifica_conta_contabil takes over that derivation and leaves its findings on the detail screen.
 * On a closed, cancelled or denied note the controls are disabled and saving is refused.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace listas_nota_entrada;

TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;

namespace {

// Null reads as zero here, so an empty empenho and empenho 0 compare as equal when a change is
// looked for.
double ValorCustoNovo(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

// The searches' SQL carries the company as a number the program read.
std::string ComEmpresa(const char* sql, double empresa) {
  return StringReplace(sql, ":EMPRESA", NumeroSQL(empresa), true, false);
}

// The unified empenho search and the account search share these parameters, so both are narrowed
// by the same company and references.
TF_PesquisaGlobal2::Parametros ParametrosReferencias(double empresa,
                                                     const TRestricaoReferencia& r) {
  return {
      {"EMPRESA", Variant(empresa)}, {"REFERENCIADA", Variant(r.Referenciada)}, {"NOTA", r.Nota}};
}

}  // namespace

TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  using Tela = TF_Nota_Entrada_Detalhe_Custo_Novo;
  Caption = "Detalhes Distribuição Financeira";
  // The owner comes before the global screen. The constructor copes with having neither, but the
  // other methods use detalhe_ without a test, so a detail screen must exist before the dialog is
  // shown.
  detalhe_ = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(owner);
  if (!detalhe_) detalhe_ = F_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = detalhe_ ? detalhe_->DS_DistribuicaoCusto : nullptr;
  TDataSource* totais = detalhe_ ? detalhe_->DS_Total_Custo : nullptr;

  // The handler h is captured by value because the click handler outlives this constructor.
  // Calling through the member pointer still reaches an override of the virtual method.
  auto botao = [this](const char* nome, TWinControl* pai, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  GroupDestino = Grupo(this, "GroupDestino", this, "Destino");
  Label2 = Rotulo(this, "Label2", GroupDestino, "Empenho");
  DBEdit2 = CampoDB(this, "DBEdit2", GroupDestino, ds, "CODIGO_EMPENHO");
  DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  b_empenho = botao("b_empenho", GroupDestino, &Tela::b_empenhoClick);
  LigaF3(DBEdit2, b_empenho);
  DBText_Empenho = TextoDB(this, "DBText_Empenho", GroupDestino, ds, "DESCRICAO_EMPENHO");
  Rotulo(this, "lbObjetoCusto", GroupDestino, "Objeto Custo");
  DBEdit1 = CampoDB(this, "DBEdit1", GroupDestino, ds, "CODIGO_OBJETO_CUSTO");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_ObjetoCusto = botao("b_ObjetoCusto", GroupDestino, &Tela::b_ObjetoCustoClick);
  LigaF3(DBEdit1, b_ObjetoCusto);
  DBText_ObjetoCusto =
      TextoDB(this, "DBText_ObjetoCusto", GroupDestino, ds, "DESCRICAO_OBJETO_CUSTO");
  Panel1 = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lbConta", Panel1, "Conta Contábil");
  DBEdit3 = CampoDB(this, "DBEdit3", Panel1, ds, "CONTA");
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  b_ContaContabil = botao("b_ContaContabil", Panel1, &Tela::b_ContaContabilClick);
  LigaF3(DBEdit3, b_ContaContabil);
  DBText_ContaContabil =
      TextoDB(this, "DBText_ContaContabil", Panel1, ds, "DESCRICAO_CONTA_CONTABIL");
  Panel2 = Painel(this, "Panel2", this, alTop);
  Rotulo(this, "lbValor", Panel2, "Valor");
  DBEdit4 = CampoDB(this, "DBEdit4", Panel2, ds, "VALOR");
  Rotulo(this, "lbDistribuido", Panel2, "Distribuído R$ ");
  DBText_Distribuido = TextoDB(this, "DBText_Distribuido", Panel2, totais, "VALOR_DISTRIBUIDO");
  Rotulo(this, "lbADistribuir", Panel2, "A Distribuir R$ ");
  DBText_ADistribuir = TextoDB(this, "DBText_ADistribuir", Panel2, totais, "A_DISTRIBUIR");
  FirstTabField = DBEdit4;
}

TF_Nota_Entrada_Detalhe_Custo_Novo::~TF_Nota_Entrada_Detalhe_Custo_Novo() {
  if (F_Nota_Entrada_Detalhe_Custo_Novo == this) F_Nota_Entrada_Detalhe_Custo_Novo = nullptr;
}

TQuery* TF_Nota_Entrada_Detalhe_Custo_Novo::Linha() const { return detalhe_->Q_DistribuicaoCusto; }

TRestricaoReferencia TF_Nota_Entrada_Detalhe_Custo_Novo::Referencias() const {
  return {detalhe_->NotaReferenciada(),
          detalhe_->Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()};
}

bool TF_Nota_Entrada_Detalhe_Custo_Novo::NotaFechada() const {
  const std::string s = detalhe_->Nota()->FieldByName("SITUACAO")->AsString();
  // Only the first letter counts: C is cancelled, R denied and F closed. An empty SITUACAO counts
  // as open.
  return !s.empty() && (s[0] == 'C' || s[0] == 'F' || s[0] == 'R');
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TObject* Sender) {
  TQuery* linha = Linha();
  // Starting both from the same value means that merely opening an existing line is no change, so
  // verifica_conta_contabil below leaves the row's fields alone.
  new_conta = old_conta = ValorCustoNovo(linha, "CODIGO_EMPENHO");
  // An earlier showing for a closed note may have left these controls disabled. They are enabled
  // before the focus is set, as a disabled field cannot take it.
  if (!NotaFechada()) {
    HabilitaControles(Panel2, true);
    HabilitaControles(GroupDestino, true);
  }
  if (!vchecaFormShow) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    vchecaFormShow = true;
  }
  TF_DetailGrid5::FormShow(Sender);
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("PLANO_CONTAS_UNIFICADO")));
  // For an existing line this brings the cost object field's lock and the detail screen's account
  // data in step with the stored empenho. A new line gets this when its empenho is left.
  if (linha->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(ValorCustoNovo(linha, "CODIGO_EMPENHO"));
  Label2->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  Panel1->SetVisible(plano_contas_unificado != 1);
  // A cancelled or denied note's distribution is as booked as a closed
  // one's: its lines are only looked at.
  const bool fechada = NotaFechada();
  // This comes after the base show, so the state of the note has the last word on these controls.
  if (fechada) {
    HabilitaControles(Panel2, false);
    HabilitaControles(GroupDestino, false);
  }
  B_Novo->SetEnabled(!fechada);
  B_Grava->SetEnabled(!fechada);
  Novo1->Enabled = !fechada;
  Grava1->Enabled = !fechada;
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::Grava() {
  // The dialog saves in a transaction of its own, where the note's lock
  // does not reach.
  if (NotaFechada()) {
    TQuery* n = detalhe_->Nota();
    // NotaFechada has just returned true, so SITUACAO is not empty and has a first character.
    const char s = n->FieldByName("SITUACAO")->AsString()[0];
    Recusa("Operação não permitida! A Nota de Entrada " +
               n->FieldByName("NOTA_ENTRADA")->AsString() + " está " +
               (s == 'C'   ? "cancelada"
                : s == 'R' ? "denegada"
                           : "fechada") +
               ", portanto não pode ser alterada.",
           mtError);
  }
  TF_DetailGrid5::Grava();
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Enter(TObject*) {
  // This is the value to compare with on exit. Entering with 10 and leaving with 12 is a change;
  // tabbing through with 10 is not.
  old_conta = ValorCustoNovo(Linha(), "CODIGO_EMPENHO");
}

// Looks up the empenho's account and applies its cost object rule to the row and the field. With
// PossuiCentroCusto 1 and PossuiObjetoCusto 1 the object is filled in and locked; with 1 and 2 the
// user chooses; with PossuiCentroCusto 0 the object is emptied and locked.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo_empenho) {
  TQuery* linha = Linha();
  const TDadosContaEmpenho conta =
      DadosContaEmpenho(codigo_empenho, ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA"));
  // Both values are stored even for a closed note, since the cost object's exit and search read
  // them. The row itself is not touched past the return below.
  detalhe_->possui_objeto_custo = conta.PossuiObjetoCusto;
  detalhe_->codigo_conta_contabil_empenho = conta.CodigoContaContabil;
  if (NotaFechada()) return;
  // A line being inserted always takes the derived values. A line being edited takes them only
  // when the empenho differs from the one held on entry, so an unchanged line keeps its stored
  // values.
  const bool mudou =
      linha->State() == dsInsert || (linha->State() == dsEdit && new_conta != old_conta);
  // With the unified chart the empenho field holds an account number, so the same number goes into
  // CONTA.
  if (mudou) linha->FieldByName("CONTA")->SetValue(Variant(codigo_empenho));
  if (conta.PossuiCentroCusto == 1 && conta.PossuiObjetoCusto == 1) {
    if (mudou) {
      linha->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(conta.CodigoObjetoCusto);
      linha->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Variant(conta.DescricaoObjetoCusto));
    }
    b_ObjetoCusto->SetEnabled(false);
    DBEdit1->ReadOnly = true;
  } else if (conta.PossuiCentroCusto != 0) {
    // The object already in the row is kept, even after a change of empenho, until the user picks
    // another.
    b_ObjetoCusto->SetEnabled(true);
    DBEdit1->ReadOnly = false;
  } else {
    if (mudou) {
      linha->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
      linha->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
    }
    b_ObjetoCusto->SetEnabled(false);
    DBEdit1->ReadOnly = true;
  }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit2Exit(TObject*) {
  if (!vchecaFormShow) return;
  TQuery* linha = Linha();
  // Must be set before verifica_conta_contabil runs, which compares it with old_conta.
  new_conta = ValorCustoNovo(linha, "CODIGO_EMPENHO");
  if (linha->FieldByName("CODIGO_EMPENHO")->IsNull() || !DBEdit1->Enabled()) return;
  const double empresa = ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA");
  const double empenho = ValorCustoNovo(linha, "CODIGO_EMPENHO");
  if (plano_contas_unificado == 1) {
    verifica_conta_contabil(empenho);
  } else {
    // A note that relates documents on its tab takes only an account its
    // references allow.
    TQuery* relacionados = detalhe_->q_DocumentosRelacionados;
    // With the tab hidden, or its query closed or empty, an empty restriction is used. It is kept
    // in a member because DBEdit1Exit has to derive the account again.
    restricaoConta_ = detalhe_->tsDocumentosRelacionados->TabVisible && relacionados->Active() &&
                              !relacionados->IsEmpty()
                          ? Referencias()
                          : TRestricaoReferencia{};
    const Variant conta = ContaDoEmpenho(
        empenho, empresa, linha->FieldByName("CODIGO_OBJETO_CUSTO")->Value(), restricaoConta_);
    // When no account is found, CONTA keeps what it had and stays open to manual entry.
    if (!conta.IsNull()) {
      linha->FieldByName("CONTA")->SetValue(conta);
      // Writing the field does not leave the control, so the exit is called directly to check the
      // account and fill in its code and description.
      DBEdit3Exit(DBEdit3);
    }
  }
  const TRestricaoReferencia referencia = Referencias();
  // The unified check also takes the note's references, while the other one asks whether this user
  // may use the empenho in this company.
  const bool valido = plano_contas_unificado == 1
                          ? EmpenhoDeContaFinanceira(empenho, empresa, referencia)
                          : EmpenhoPermitidoUsuario(empenho, empresa);
  if (!valido)
    Recusa(plano_contas_unificado == 1
               ? "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                 "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
                 "Contábil!"
               : "Este empenho pode não estar cadastrado ou então não permitido para o usuário, "
                 "pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
                 "empenho!",
           mtWarning, DBEdit2);
  // A description that is not found is stored as empty text, not as null.
  linha->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(
          Nvl(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", Variant(empenho)),
              Variant("")));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit1Exit(TObject*) {
  TQuery* linha = Linha();
  if (!vchecaFormShow || linha->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull() || !DBEdit1->Enabled())
    return;
  const double empresa = ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA");
  const double empenho = ValorCustoNovo(linha, "CODIGO_EMPENHO");
  const double objeto = ValorCustoNovo(linha, "CODIGO_OBJETO_CUSTO");
  TObjetoCusto o;
  if (plano_contas_unificado == 1) {
    // Refreshes possui_objeto_custo and the account code for this empenho, which the next call
    // reads.
    verifica_conta_contabil(empenho);
    // The account narrows the lookup only when possui_objeto_custo is above 1: with 2 its code is
    // passed, with 1 or 0 a null is.
    o = ObjetoCustoDoUsuario(objeto, detalhe_->possui_objeto_custo > 1
                                         ? detalhe_->codigo_conta_contabil_empenho
                                         : Variant());
  } else {
    // The object must first belong to this empenho in this company. If it does not, the user
    // lookup is skipped and a default TObjetoCusto goes on to the checks below.
    o = ObjetoCustoDoEmpenho(objeto, empenho, empresa) ? ObjetoCustoDoUsuario(objeto, Variant())
                                                       : TObjetoCusto{};
  }
  // Existence is tested before activity, so an unknown object is not reported as an inactive one.
  if (!o.Existe)
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário!", mtWarning, DBEdit1);
  if (!o.Ativo) Recusa("Objeto de Custo não esta Ativo!!", mtWarning, DBEdit1);
  linha->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(Variant(o.Descricao));
  if (plano_contas_unificado != 1) {
    // The account may depend on the cost object as well as on the empenho, so it is derived again
    // now that the object is known, under the restriction kept by DBEdit2Exit.
    const Variant conta = ContaDoEmpenho(empenho, empresa, Variant(objeto), restricaoConta_);
    if (!conta.IsNull()) {
      linha->FieldByName("CONTA")->SetValue(conta);
      DBEdit3Exit(DBEdit3);
    }
  }
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdit3Exit(TObject*) {
  TQuery* linha = Linha();
  if (!vchecaFormShow || linha->FieldByName("CONTA")->IsNull()) return;
  const TContaContabil c = ContaPorNumero(ValorCustoNovo(linha, "CONTA"),
                                          ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA"), true);
  if (!c.Existe || !c.Folha)
    Recusa("Conta contábil não cadastrada ou inativa!", mtWarning, DBEdit3);
  // CONTA holds the number the user sees and CODIGO_CONTA_CONTABIL the code found for it. Code
  // that writes CONTA should run this exit too, or the two can drift apart.
  linha->FieldByName("CODIGO_CONTA_CONTABIL")->SetValue(c.Codigo);
  linha->FieldByName("DESCRICAO_CONTA_CONTABIL")->SetValue(Variant(c.Descricao));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_empenhoClick(TObject*) {
  // Taking the focus fires DBEdit2Enter, which records the old empenho before the choice replaces
  // it. Without that, the exit could miss the change.
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const double empresa = ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA");
  // The unified search receives its values as parameters; the other has the company number written
  // into its SQL text.
  const Variant escolha =
      plano_contas_unificado == 1
          ? PesquisaGlobal2(kSqlPesquisaEmpenhoUnificado, 2, pgWordSearch, 1, 1,
                            ParametrosReferencias(empresa, Referencias()))
          : PesquisaGlobal2(ComEmpresa(kSqlPesquisaEmpenho, empresa), 2, pgWordSearch, 1, 1);
  // A null choice means nothing was picked, and the row is left as it was, without entering edit.
  if (escolha.IsNull()) return;
  EditaLinha();
  Linha()->FieldByName("CODIGO_EMPENHO")->SetValue(escolha);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ObjetoCustoClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TQuery* linha = Linha();
  std::string sql = kSqlPesquisaObjeto;
  if (plano_contas_unificado == 1) {
    // Must run before the test below, which depends on the possui_objeto_custo it stores.
    verifica_conta_contabil(ValorCustoNovo(linha, "CODIGO_EMPENHO"));
    if (detalhe_->possui_objeto_custo > 1 && !detalhe_->codigo_conta_contabil_empenho.IsNull())
      sql +=
          "   AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE "
          "CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND CO.CODIGO_CONTA_CONTABIL = " +
          NumeroSQL(ValorOuZero(detalhe_->codigo_conta_contabil_empenho)) + ")\n";
  } else {
    // Without the unified chart, only objects linked to this empenho and company are offered, the
    // same pair that DBEdit1Exit checks. The text is appended to kSqlPesquisaObjeto, which
    // therefore has to end inside its WHERE clause.
    sql +=
        "   AND EXISTS (SELECT 1 FROM VORTA_GER.EMPENHO_CONTA EC WHERE "
        "EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND EC.CODIGO_EMPENHO = " +
        NumeroSQL(ValorCustoNovo(linha, "CODIGO_EMPENHO")) + " AND EC.CODIGO_EMPRESA = " +
        NumeroSQL(ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA")) + ")\n";
  }
  const Variant escolha = PesquisaGlobal2(sql, 2, pgWordSearch, 1, 1);
  if (escolha.IsNull()) return;
  EditaLinha();
  linha->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(escolha);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::b_ContaContabilClick(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant escolha = PesquisaGlobal2(
      kSqlPesquisaConta, 1, pgWordSearch, 1, 3,
      ParametrosReferencias(ValorCustoNovo(detalhe_->Nota(), "CODIGO_EMPRESA"), Referencias()));
  if (escolha.IsNull()) return;
  EditaLinha();
  Linha()->FieldByName("CONTA")->SetValue(escolha);
  // The search returns only the account number; the exit resolves it to the code and description.
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::EditaLinha() {
  TQuery* linha = Linha();
  // Edit is called only when the row is in neither state, so a line being inserted remains an
  // insert.
  if (linha->State() != dsEdit && linha->State() != dsInsert) linha->Edit();
}

}  // namespace vorta
