// Emission modes and contingency: the mode box, the manager's status, the
// mode stamped on each note sent and the EPEC alert.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/U_eDocContingenciaEPEC.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The block commits by itself, so the stamp stays even if the transmission that follows fails. It
// also commits whatever else is pending in the same session.
const char* const kSetarFormaEmissao = R"sql(
BEGIN
  VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:P_ID_NOTA, :P_FORMA_EMISSAO, :P_JUSTIFICATIVA);
  COMMIT;
END;
)sql";

// The company's NF-e issued under EPEC and still waiting for authorisation.
const char* const kPendentesEPEC = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.CODIGO_EMPRESA = :EMPRESA
   AND NF.SITUACAO = 'P'
   AND NF.FORMA_EMISSAO = 4
   AND NF.CHAVE_ACESSO IS NOT NULL
   AND SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'
)sql";

// A null setting counts as 1, so FS-DA is allowed unless the company turned it off.
const char* const kPermiteFSDA = R"sql(
SELECT NVL(PERMITE_CONTIGENCIA_FSDA, 1) PERMITE FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// Pos counts from 1 and gives 0 when the marker is missing, in which case the whole text comes
// back. For "ABC=1" and "=", Pos is 4 and the first 3 characters, "ABC", are returned.
std::string Antes(const std::string& texto, const std::string& marca) {
  int p = Pos(marca, texto);
  return p == 0 ? texto : Copy(texto, 1, p - 1);
}

// Returns what follows the marker, after skipping pular more characters. With "SCAN=xxxx5", the
// marker "SCAN=" and 4 to skip, the copy starts at 1 + 5 + 4 = 10 and gives "5". A missing marker
// returns the text unchanged.
std::string DepoisDe(const std::string& texto, const std::string& marca, int pular = 0) {
  int p = Pos(marca, texto);
  if (p == 0) return texto;
  return Copy(texto, p + Length(marca) + pular, Length(texto));
}

}  // namespace

// Turns the mode box into the code stamped on the notes. FS-DA is told by its position, because
// its text may carry the disabled mark. The SVC modes are told by their text, because both use the
// same position. Anything else, including no selection, counts as normal emission, code 1.
void TF_eDoc::formaEmissaoAtual(TFormaEmissao& forma) {
  const std::string texto = comboModo->Text();
  forma.MotivoContingencia = motivoContingenciaAtual();
  if (comboModo->ItemIndex() == 1) {
    forma.codigo = 5;
    forma.descricao = "FS-DA";
  } else if (texto == "SVC-AN") {
    forma.codigo = 6;
    forma.descricao = "SVC-AN";
  } else if (texto == "SVC-RS") {
    forma.codigo = 7;
    forma.descricao = "SVC-RS";
  } else if (texto == "EPEC") {
    forma.codigo = 4;
    forma.descricao = "EPEC";
  } else {
    forma.codigo = 1;
    forma.descricao = "Normal";
  }
}

std::string TF_eDoc::motivoContingenciaAtual() {
  return ComboBoxMotivoContingencia->ItemIndex() < 0 ? std::string()
                                                     : ComboBoxMotivoContingencia->Text();
}

// Takes the reasons separated by semicolons and drops blank parts: "A; ;B" loads A and B. No
// reason is selected afterwards, so motivoContingenciaAtual returns an empty text until the user
// picks one.
void TF_eDoc::carregarMotivosContingencia(const std::string& texto) {
  ComboBoxMotivoContingencia->Items.Clear();
  for (const std::string& parte : SeparaTexto(texto, ";"))
    if (!Trim(parte).empty()) ComboBoxMotivoContingencia->Items.Add(Trim(parte));
  ComboBoxMotivoContingencia->SetItemIndex(-1);
}

// Marks an entry by a suffix in its text and by its index in modosDesabilitados_; the two have to
// change together. Repeating a call is harmless, since the suffix is added only if absent and
// removed only if present. An index outside the list is ignored.
void TF_eDoc::desabilitarItemModo(int indice, bool desabilitar) {
  if (indice < 0 || indice >= comboModo->Items.Count()) return;
  std::string texto = comboModo->Items[indice];
  const std::string marca = " (Desabilitado)";
  const bool marcado = texto.size() >= marca.size() &&
                       texto.compare(texto.size() - marca.size(), marca.size(), marca) == 0;
  if (desabilitar) {
    modosDesabilitados_.insert(indice);
    if (!marcado) comboModo->Items[indice] = texto + marca;
    // A disabled entry must not be the one to return to. With -1 here, comboModoCloseUp falls back
    // to position 0, Normal.
    if (posicaoModo_ == indice) posicaoModo_ = -1;
  } else {
    modosDesabilitados_.erase(indice);
    if (marcado) comboModo->Items[indice] = texto.substr(0, texto.size() - marca.size());
  }
}

// Rebuilds the box in a fixed order: 0 Normal, 1 FS-DA, 2 the company's SVC, 3 EPEC.
// formaEmissaoAtual, validarStatus and the FS-DA rule depend on these positions.
void TF_eDoc::carregarModosNFe() {
  const int atual = comboModo->ItemIndex();
  comboModo->Items.Clear();
  // The stored indexes belong to the entries just removed, whose disabled marks went with them.
  modosDesabilitados_.clear();
  comboModo->Items.Add("Normal");
  comboModo->Items.Add("FS-DA");
  TQuery* q = queryAtiva();
  if (q && q->Active() && !q->IsEmpty()) abrirParametros(q->FieldByName("CODIGO_EMPRESA")->Value());
  comboModo->Items.Add(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                           ? Q_Parametros->FieldByName("SVC")->AsString()
                           : std::string("SVC-AN"));
  comboModo->Items.Add("EPEC");
  // Keeps the mode that was selected, if its position still exists; otherwise Normal is selected.
  comboModo->SetItemIndex(atual >= 0 && atual < comboModo->Items.Count() ? atual : 0);
  posicaoModo_ = comboModo->ItemIndex();
  // Comes after the position is remembered, so that desabilitarItemModo can clear it if it was
  // FS-DA.
  if (!vPermiteContigenciaFSDA) desabilitarItemModo(1, true);
}

bool TF_eDoc::permiteContingenciaFSDA(const Variant& empresa) {
  Owned<TQuery> q = AbreQuery(kPermiteFSDA, {{"EMPRESA", empresa}});
  return q->IsEmpty() || ValorOuZero(q->FieldByName("PERMITE")->Value()) == 1;
}

void TF_eDoc::comboModoCloseUp(TObject* Sender) {
  // Kept aside because posicaoModo_ may be overwritten below, before the clerk has confirmed.
  const int anterior = posicaoModo_;
  if (!vPermiteContigenciaFSDA) {
    if (itemModoDesabilitado(comboModo->ItemIndex())) {
      comboModo->SetItemIndex(0);
      posicaoModo_ = 0;
      Recusa("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    }
    posicaoModo_ = comboModo->ItemIndex();
  }
  (void)Sender;
  if (MessageDlg("Deseja realmente mudar o Modo de Transmissão?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes) {
    // The manager keeps its mode: the box must not show, nor stamp on the
    // notes sent, a mode the clerk declined.
    posicaoModo_ = anterior;
    comboModo->SetItemIndex(anterior >= 0 ? anterior : 0);
    return;
  }
  // Until the manager takes the change the remembered mode is its old one:
  // a refused change puts the box back on it.
  posicaoModo_ = anterior;
  modoFacade();
  // Reads the box again instead of trusting the clerk's choice: alterarModoNFe puts the box back
  // after a refusal and returns without an exception.
  posicaoModo_ = comboModo->ItemIndex();
}

// Asks the manager to change its mode. The names with a hyphen are sent without it, so "SVC-RS"
// goes as "SVCRS"; Normal and EPEC go unchanged. A mode other than Normal opens the group where
// the contingency reason is given. A failure is logged in red, shown and not passed on.
void TF_eDoc::alterarModoNFe(const std::string& descricao) {
  std::string token = descricao;
  if (descricao == "FS-DA")
    token = "FSDA";
  else if (descricao == "SVC-AN")
    token = "SVCAN";
  else if (descricao == "SVC-RS")
    token = "SVCRS";
  try {
    limparLog();
    exibirLog("Solicitando alteração de modo ...");
    std::string resposta = Manager.Get("/ManagerAPIWeb/nfe/modo?Modo=" + CodificaURL(token));
    exibirLog("recuperando retorno ...");
    Manager.validaException(resposta);
    exibirLog(Manager.textoModo(resposta));
    if (UpperCase(descricao) != "NORMAL") {
      GroupMotivoContingencia->SetVisible(true);
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + descricao + "\r" +
                     "Informe o Motivo da Contingência.",
                 mtInformation, {mbOK});
    } else {
      GroupMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para " + descricao, mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   std::string(e.what()),
               mtError, {mbOK});
    // The box goes back to the manager's last known mode before it is read
    // again: a refused change must not leave the console showing it.
    voltarModoAnterior();
    consultarStatusServico();
  }
}

void TF_eDoc::consultarStatusServico() {
  if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860) return;
  // The button also serves as a lock: while it is disabled no new query goes out, and
  // TimerAtualizaStatusTimer enables it again.
  if (!btnAtualiza->Enabled()) return;
  TFormaEmissao forma;
  formaEmissaoAtual(forma);
  // The service status is not asked while the box shows FS-DA or EPEC.
  if (forma.descricao == "FS-DA" || forma.descricao == "EPEC") return;
  btnAtualiza->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...");
  std::string resposta = Manager.Get("/ManagerAPIWeb/nfe/status");
  if (verificarCertificadoVencido(resposta)) return;
  // Has to precede validarStatus, which selects the mode by its position in the rebuilt list.
  carregarModosNFe();
  std::string modo = validarStatus(resposta);
  // For EPEC the reply is not checked for errors and the timer that enables the button is stopped.
  if (modo != "EPEC") {
    Manager.validaException(resposta);
    TimerAtualizaStatus->SetEnabled(true);
  } else {
    TimerAtualizaStatus->SetEnabled(false);
  }
  limparLog();
}

// Cuts the reply from left to right, dropping what was read, so the markers have to come in this
// order: AMBIENTE, MODOATUAL, SCAN, NORMAL. It fills the labels, moves the box to the manager's
// mode and returns that mode in the manager's own spelling, such as "SVCAN". An unknown mode
// leaves the box where it was.
std::string TF_eDoc::validarStatus(const std::string& resposta) {
  std::string texto = Trim(StringReplace(resposta, "\r\n", " ", true, false));
  texto = DepoisDe(texto, "AMBIENTE=");
  lblAmbiente->Caption = LimpaStatus(Antes(texto, "MODOATUAL"));
  texto = DepoisDe(texto, "MODOATUAL=");
  const std::string modo = LimpaStatus(Antes(texto, "SCAN="));
  if (modo == "Normal")
    comboModo->SetItemIndex(0);
  else if (modo == "FSDA" || modo == "FS")
    comboModo->SetItemIndex(1);
  else if (modo == "SVCAN" || modo == "SVCRS")
    comboModo->SetItemIndex(2);
  else if (modo == "EPEC")
    comboModo->SetItemIndex(3);
  // From here on this is the mode the box returns to when a change is declined or refused.
  posicaoModo_ = comboModo->ItemIndex();
  GroupMotivoContingencia->SetVisible(comboModo->ItemIndex() != 0);
  texto = DepoisDe(texto, "SCAN=", 4);
  lblScan->Caption = LimpaStatus(Antes(texto, "NORMAL="));
  texto = DepoisDe(texto, "NORMAL=", 4);
  lblSefaz->Caption = LimpaStatus(Antes(texto, "[Estatística]"));
  return modo;
}

// Stamps the note with the emission code and the reason selected at that moment, which is empty if
// none is. An error is thrown again with a text that tells the user which step failed.
void TF_eDoc::setarFormaEmissao(double idNota, int codigo) {
  try {
    ExecutaSQL(kSetarFormaEmissao, {{"P_ID_NOTA", Variant(idNota)},
                                    {"P_FORMA_EMISSAO", Variant(codigo)},
                                    {"P_JUSTIFICATIVA", Variant(motivoContingenciaAtual())}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao setar a forma de Emissão para Contingência! " +
                    std::string(e.what()));
  }
}

// The mode is read from the box when the note is sent. With EPEC selected the note gets code 4,
// the value that kPendentesEPEC counts later.
void TF_eDoc::aplicarFormaEmissaoNota(TNFe& nota) {
  TFormaEmissao forma;
  formaEmissaoAtual(forma);
  nota.descricaoFormaEmissao = forma.descricao;
  setarFormaEmissao(nota.id_nota, forma.codigo);
}

// Counts the pending EPEC notes and shows the alert if there are some: 3 pending give "Documentos
// em Contingência não Autorizados: 3 (Transmitir)". Outside normal mode, or with the company's
// control off, it returns and leaves the alert as it stands.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma) {
  TQuery* q = queryAtiva();
  if (!Q_Parametros->Active() && q && q->Active() && !q->IsEmpty())
    abrirParametros(q->FieldByName("CODIGO_EMPRESA")->Value());
  if (forma.codigo != 1 || !Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
      ValorOuZero(Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->Value()) != 1)
    return;
  Owned<TQuery> pendentes = AbreQuery(
      kPendentesEPEC, {{"EMPRESA", Q_Parametros->FieldByName("CODIGO_EMPRESA")->Value()}});
  const int quantidade = pendentes->FieldByName("QUANTIDADE")->AsInteger();
  lblTextoDocumentosPendentes->Caption =
      StringReplace("Documentos em Contingência não Autorizados: %s (Transmitir)", "%s",
                    IntToStr(quantidade), false, false);
  pnlAlerta->SetVisible(quantidade > 0);
  pnlAlerta->SetEnabled(quantidade > 0);
}

// Starts or stops the timer that repeats the count of pending notes. Without the company's EPEC
// control the timer is stopped whatever the argument.
void TF_eDoc::HabilitarControleContingenciaEPEC(bool habilitar) {
  TQuery* q = queryAtiva();
  if (!Q_Parametros->Active() && q && q->Active() && !q->IsEmpty())
    abrirParametros(q->FieldByName("CODIGO_EMPRESA")->Value());
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty() ||
      ValorOuZero(Q_Parametros->FieldByName("ATIVA_CONTROLE_EPEC")->Value()) != 1) {
    TimerStandBy->SetEnabled(false);
    return;
  }
  const int intervalo = Q_Parametros->FieldByName("CONTROLE_EPEC_INTERVALO")->AsInteger();
  // A zero interval gives no usable period, so the timer is stopped and the user is told.
  if (intervalo == 0) {
    TimerStandBy->SetEnabled(false);
    MessageDlg(
        "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!",
        mtWarning, {mbOK});
    return;
  }
  // The setting is in minutes and the timer takes milliseconds: 5 becomes 300000.
  TimerStandBy->SetInterval(intervalo * 60000);
  TimerStandBy->SetEnabled(habilitar);
}

// Opens the dialog for the EPEC notes, which demands that the box be in normal mode, the same
// condition under which the alert is refreshed.
void TF_eDoc::btnContingenciaClick(TObject*) {
  TFormaEmissao forma;
  formaEmissaoAtual(forma);
  if (UpperCase(forma.descricao) != "NORMAL")
    Recusa(
        "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique");
  Owned<TF_eDocContingenciaEPEC> dialogo(make<TF_eDocContingenciaEPEC>(this));
  dialogo->ShowModal();
}

void TF_eDoc::btnAtualizaClick(TObject*) { statusFacade(); }

// Works as a single shot: it frees the button that consultarStatusServico disabled and then stops
// itself.
void TF_eDoc::TimerAtualizaStatusTimer(TObject*) {
  btnAtualiza->SetEnabled(true);
  TimerAtualizaStatus->SetEnabled(false);
}

// Reads the mode again at each tick, so the count is not refreshed while the box is in
// contingency.
void TF_eDoc::TimerStandByTimer(TObject*) {
  TFormaEmissao forma;
  formaEmissaoAtual(forma);
  TrataIndicadoresContingencia(forma);
}

}  // namespace vorta
