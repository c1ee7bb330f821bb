// The access key of a supplier's NF-e asked about at the tax authority as
// it is left: the key is asked again only when it changed, and the answer
// is kept in ErroChaveAcessoSefaz for the header check.
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ConsultaChaveSefaz.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

namespace vorta {

// Builds the query panel in dependency order: the buttons and label take PnConsultaChaveAcesso as
// parent, so it has to exist first. The panel and both result buttons start hidden, and
// ExibeConsultaSefaz decides later whether the panel appears. PainelChaveSefaz hands out the
// controls made here, so this must run before any handler that uses it.
void TF_Nota_Entrada_Detalhe::CriaConsultaChave() {
  DBEdit_ChaveAcessoNFe->OnExit = [this](TObject* s) { DBEdit_ChaveAcessoNFeExit(s); };
  PnConsultaChaveAcesso = Painel(this, "PnConsultaChaveAcesso", PnlDados);
  SBConsultaSEFAZ = Botao(this, "SBConsultaSEFAZ", PnConsultaChaveAcesso, "",
                          "Consultar situação da Nota na SEFAZ.");
  SBConsultaSEFAZ->OnClick = [this](TObject* s) { SBConsultaSEFAZClick(s); };
  SBSinconizaSEFAZ =
      Botao(this, "SBSinconizaSEFAZ", PnConsultaChaveAcesso, "", "Sincronizar com SEFAZ.");
  SBSinconizaSEFAZ->OnClick = [this](TObject* s) { SBSinconizaSEFAZClick(s); };
  SBResultadoSefazOk = Botao(this, "SBResultadoSefazOk", PnConsultaChaveAcesso, "");
  SBResultadoSefazErro = Botao(this, "SBResultadoSefazErro", PnConsultaChaveAcesso, "");
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz = Rotulo(this, "LblResultadoSefaz", PnConsultaChaveAcesso, "");
  PnConsultaChaveAcesso->Hide();
  TimerSefaz = make<TTimer>(this, "TimerSefaz");
  // Created stopped, so nothing ticks until ExibeConsultaSefaz shows the panel; 6000 ms makes one
  // tick six seconds.
  TimerSefaz->SetEnabled(false);
  TimerSefaz->SetInterval(6000);
  TimerSefaz->OnTimer = [this](TObject* s) { TimerSefazTimer(s); };
  Q_ParametrosEDoc = QueryDaTela(this, "Q_ParametrosEDoc", kSqlParametrosEDocChave);
}

// Bundles the form's controls with pointers to its own members, so the shared SEFAZ routines work
// on this form's state and not on copies. It is rebuilt for each call and holds good only while
// the form lives.
TPainelChaveSefaz TF_Nota_Entrada_Detalhe::PainelChaveSefaz() {
  TPainelChaveSefaz painel{LblResultadoSefaz, SBResultadoSefazOk,    SBResultadoSefazErro,
                           TimerSefaz,        Q_ParametrosEDoc,      &ErroChaveAcessoSefaz,
                           &sincronizouSefaz, &ServerURL};
  painel.ErroEmLinhas = true;
  return painel;
}

void TF_Nota_Entrada_Detalhe::ExibeConsultaSefaz() {
  LblResultadoSefaz->Hide();
  LblResultadoSefaz->Caption.clear();
  // Stopping the timer and then enabling it restarts the interval, so a panel shown again gets its
  // full six seconds.
  TimerSefaz->SetEnabled(false);
  const bool mostra = ConsultaChaveHabilitada() && DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0;
  PnConsultaChaveAcesso->SetVisible(mostra);
  if (mostra) TimerSefaz->SetEnabled(true);
}

bool TF_Nota_Entrada_Detalhe::ConsultaChaveHabilitada() { return ConsultaChaveSefazAtiva(*Nota()); }

// ExibeConsultaSefaz tests whether this edit is enabled, so the state set here also decides
// whether the query panel can appear.
void TF_Nota_Entrada_Detalhe::ExibeChaveAcesso() {
  const bool digitavel = ChaveAcessoDigitavel(*Nota());
  DBEdit_ChaveAcessoNFe->SetEnabled(digitavel);
  DBEdit_ChaveAcessoNFe->Color = digitavel ? clWindow : clMenu;
}

std::string TF_Nota_Entrada_Detalhe::retornaSituacaoNfe(double sequencial_nota) {
  return SituacaoNFeDaNotaEntrada(sequencial_nota);
}

void TF_Nota_Entrada_Detalhe::DBEdit_ChaveAcessoNFeExit(TObject*) {
  const std::string chave = Trim(Nota()->FieldByName("CHAVE_ACESSO_NFE")->AsString());
  if (chave.empty()) {
    ErroChaveAcessoSefaz.assign(1, 'N');
    return;
  }
  SBConsultaSEFAZ->SetEnabled(true);
  SBSinconizaSEFAZ->SetEnabled(true);
  // Has to come before the test below, which reads the panel visibility this call sets.
  ExibeConsultaSefaz();
  if (PnConsultaChaveAcesso->Visible() && chave != v_ChaveAcessoNfe) {
    sincronizouSefaz = 0;
    // The key is remembered whatever the authority answers.
    struct Lembra {
      // The assignment sits in a destructor so that it also happens when the query throws.
      // `lembra` is declared after `chave` and is destroyed before it, so the reference still
      // holds.
      std::string& v;
      const std::string& k;
      ~Lembra() { v = k; }
    } lembra{v_ChaveAcessoNfe, chave};
    ConsultaSituacaoChave(PainelChaveSefaz(), *Nota());
    return;
  }
  // Reached when the key is unchanged or the panel is hidden; a key left while the panel is hidden
  // is remembered without being asked.
  v_ChaveAcessoNfe = chave;
}

void TF_Nota_Entrada_Detalhe::SBConsultaSEFAZClick(TObject*) {
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz->Caption.clear();
  LblResultadoSefaz->Hide();
  SincronizaDocumentosSefaz(PainelChaveSefaz(), *Nota());
}

void TF_Nota_Entrada_Detalhe::SBSinconizaSEFAZClick(TObject*) {
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz->Caption.clear();
  LblResultadoSefaz->Hide();
  ConsultaSituacaoChave(PainelChaveSefaz(), *Nota());
}

void TF_Nota_Entrada_Detalhe::TimerSefazTimer(TObject*) { LimpaResultadoSefaz(PainelChaveSefaz()); }

}  // namespace vorta
