// The access key of a new NF-e checked at the tax authority as it is typed:
// the XML-database service is asked for the documents addressed to the
// company with that key; when it has none, the document manager is asked to
// fetch the latest ones from the authority and the service is asked again.
// The outcome is kept in ErroChaveAcessoSefaz, which the save reads: a
// cancelled or unfound note is not saved. Also the key field's enablement
// by document model and the situation of the note's own NF-e.
#include <chrono>
#include <thread>

#include "edocs/console/ManagerEdoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "incoming/ConsultaChaveSefaz.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/WS_MDE.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::CriaConsultaChave() {
  Q_ParametrosEDoc->SQL.SetText(kSqlParametrosEDocChave);
}

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoAtiva() {
  TQuery* n = Nota();
  const std::string chave = "CONSULTA_CHAVE_ACESSO_SEFAZ " + Texto(n, "CODIGO_MODELO_DOCUMENTO") +
                            " " + n->FieldByName("CODIGO_EMPRESA")->AsString();
  return ValorOuZero(LidoNaExibicao(
             chave, [n] { return Variant(ConsultaChaveSefazAtiva(*n) ? 1 : 0); })) == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePainelConsultaChave() {
  LblResultadoSefaz->Hide();
  LblResultadoSefaz->Caption.clear();
  TimerSefaz->SetEnabled(false);
  const bool mostra = ConsultaChaveAcessoAtiva() && DBEdit_ChaveAcessoNFe->Enabled() && auxT == 0 &&
                      ValorOuZero(Nota()->FieldByName("IMPORTADA")->Value()) == 0;
  PnConsultaChaveAcesso->SetVisible(mostra);
  if (mostra) TimerSefaz->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TObject*) {
  TQuery* n = Nota();
  if (Texto(n, "CHAVE_ACESSO_NFE").empty() ||
      ValorOuZero(n->FieldByName("IMPORTADA")->Value()) != 0) {
    ErroChaveAcessoSefaz.assign(1, 'N');
    return;
  }
  SBConsultaSEFAZ->SetEnabled(true);
  SBSinconizaSEFAZ->SetEnabled(true);
  ExibePainelConsultaChave();
  if (PnConsultaChaveAcesso->Visible() && DBEdit_ChaveAcessoNFe->Text() != v_ChaveAcessoNfe) {
    sincronizouSefaz = 0;
    // The key the clerk left is remembered whatever the consultation says.
    ScopeExit lembra([this] { v_ChaveAcessoNfe = DBEdit_ChaveAcessoNFe->Text(); });
    ConsultaSituacaoSefaz();
    return;
  }
  v_ChaveAcessoNfe = DBEdit_ChaveAcessoNFe->Text();
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject*) {
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz->Caption.clear();
  LblResultadoSefaz->Hide();
  SincronizaSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject*) {
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  LblResultadoSefaz->Caption.clear();
  LblResultadoSefaz->Hide();
  ConsultaSituacaoSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject*) {
  LimpaResultadoSefaz(PainelChaveSefaz());
}

TPainelChaveSefaz TF_Nota_Entrada_Detalhe_Novo::PainelChaveSefaz() {
  return {LblResultadoSefaz, SBResultadoSefazOk,    SBResultadoSefazErro, TimerSefaz,
          Q_ParametrosEDoc,  &ErroChaveAcessoSefaz, &sincronizouSefaz,    &ServerURL};
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraConexaoXML() {
  ConfiguraAcessoGerenciador(PainelChaveSefaz());
}

void TF_Nota_Entrada_Detalhe_Novo::SincronizaSefaz() {
  SincronizaDocumentosSefaz(PainelChaveSefaz(), *Nota());
}

void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoSefaz() {
  ConsultaSituacaoChave(PainelChaveSefaz(), *Nota());
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  const bool habilita = ChaveAcessoDigitavel(*Nota());
  DBEdit_ChaveAcessoNFe->SetEnabled(habilita);
  DBEdit_ChaveAcessoNFe->Color = habilita ? clWindow : clMenu;
}

std::string TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencial_nota_entrada) {
  return SituacaoNFeDaNotaEntrada(sequencial_nota_entrada);
}

}  // namespace vorta
