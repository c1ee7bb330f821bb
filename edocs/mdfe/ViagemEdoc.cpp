/*
 * Tells the outside services about the shipments behind the selected notes and queues the
 * carrier's e-mails. Each operation opens a query over the note ids held in VORTA.CLAUSULA_IN,
 * skips the shipments that do not qualify and takes the rest one by one; a failing service call
 * costs only its own shipment, while EAbort ends the run. The calls go through the function table
 * of ServicosViagem(), filled on first use with wrappers around the integrations. The trip and
 * traceability queries expect key 1 to be filled beforehand, whereas EnviarEmailTransportadora
 * fills key 15 itself.
 */
#include "edocs/mdfe/ViagemEdoc.h"

#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/TelaIndisponivel.h"
#include "integrations/route_service/U_IntegracaoMonitoramento.h"
#include "integrations/traceability/U_IntegracaoSafeTrace.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The shipments of the selected notes (key 1), a load transfer standing
// under its master shipment.
const char* const kRomaneiosDaSelecao = R"sql(
   AND R.SEQUENCIAL_ROMANEIO IN (
         SELECT CASE WHEN NVL(RO.TRANSBORDO_CARGA, 0) = 1
                     THEN NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)
                     ELSE RO.SEQUENCIAL_ROMANEIO END
           FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ROMANEIO RO
          WHERE RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
            AND NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                       WHERE CI.CHAVE = 1))
 ORDER BY R.SEQUENCIAL_ROMANEIO
)sql";

// Those shipments with what decides their trip XML and its cancellation.
const std::string kRomaneioEnvioXMLMonitoramento = std::string(R"sql(
SELECT NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,
       R.SEQUENCIAL_ROMANEIO, NVL(R.TRANSBORDO_CARGA, 0) POSSUI_ROMANEIO_TRANSBORDO,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND NVL(NS.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND NS.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,
       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA)sql") +
                                                   kRomaneiosDaSelecao;

// Those shipments with what decides their trip integration.
const std::string kRomaneioEnvioMonitoramentoViagem = std::string(R"sql(
SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,
       R.SEQUENCIAL_ROMANEIO, NVL(R.TRANSBORDO_CARGA, 0) POSSUI_ROMANEIO_TRANSBORDO,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND NVL(NS.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,
       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA (+) = R.CODIGO_EMPRESA)sql") + kRomaneiosDaSelecao;

// DISTINCT because several notes can share a shipment, which is to be sent once. One note in
// situation 'I' with a client whose flag is 1 is enough to bring the shipment in; a null flag
// counts as 0. The shipment is the note's own here, without the step up to the master that the
// trip queries take.
const char* const kRomaneioXMLSafeTrace = R"sql(
SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE CL
 WHERE CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NS.SITUACAO = 'I'
   AND NVL(CL.ATIVO_SAFE_TRACE, 0) = 1
 ORDER BY NS.SEQUENCIAL_ROMANEIO
)sql";

// Every note of the shipments holding a note of key 15, whose carrier is
// mailed, the higher shipment first.
const char* const kTransportadora = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, ET.E_MAIL,
       NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, NS.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO,
       NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL, NF.ID_NOTA_FISCAL,
       NVL(NF.CODIGO_EMPRESA, R.CODIGO_EMPRESA) CODIGO_EMPRESA
  FROM VORTA_VEN.ROMANEIO R, VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF,
       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE ET
 WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
   AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1
   AND ET.ID_ENTIDADE (+) = T.ID_ENTIDADE
   AND R.SEQUENCIAL_ROMANEIO IN (SELECT NS2.SEQUENCIAL_ROMANEIO FROM VORTA_MAT.NOTA_SAIDA NS2
                                  WHERE NS2.ID_NOTA_FISCAL IN (SELECT CI.NUMERO
                                                                 FROM VORTA.CLAUSULA_IN CI
                                                                WHERE CI.CHAVE = 15))
 ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA
)sql";

// The subject and message are templates whose placeholders EnviarEmailTransportadora fills in. A
// carrier with a null ID_AUTO_TEXTO matches no row, which is logged there as a text not
// configured.
const char* const kAutoTexto = R"sql(
SELECT A.ASSUNTO, A.MENSAGEM, A.ID_PROCESSO_NOTIFICACAO
  FROM VORTA.AUTO_TEXTO A
 WHERE A.ID_AUTO_TEXTO = :ID_AUTO_TEXTO
)sql";

// One row per address of the carrier, each leading to its own notification, with the sender
// repeated on every row. The company and the carrier are not joined to each other; each is held by
// its own parameter. A carrier without an address gives no row at all.
const char* const kDadosEmailTransp = R"sql(
SELECT E.MAIL_FATURAMENTO_SAIDA REMETENTE, E.RAZAO_SOCIAL, EM.EMAIL DESTINO
  FROM VORTA_FIS.EMPRESA E, VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
   AND EM.ID_ENTIDADE = T.ID_ENTIDADE
   AND EM.EMAIL IS NOT NULL
 ORDER BY EM.ID_ENTIDADE_EMAIL
)sql";

// Read on its own, so that the company's name is there for the text even when kDadosEmailTransp
// finds no address and returns nothing.
const char* const kRazaoSocialEmpresa = R"sql(
SELECT E.RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The insert and its COMMIT form one block, so a notification already queued stays when a later
// one fails. The COMMIT also ends any transaction open on the same session, so a caller must not
// hold changes there that it may want to roll back. The row starts with ENVIADO 0 and is tied by
// CHAVE to a note of VORTA_NFE.NOTA_FISCAL.
const char* const kInserirNotificacao = R"sql(
BEGIN
  INSERT INTO VORTA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,
         USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA,
         CHAVE, CODIGO_EMPRESA)
  VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E',
          :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'VORTA_NFE.NOTA_FISCAL', :CHAVE,
          :CODIGO_EMPRESA);
  COMMIT;
END;
)sql";

// Every occurrence of the placeholder, in any letter case.
std::string Substitui(const std::string& texto, const std::string& marca,
                      const std::string& valor) {
  return StringReplace(texto, marca, valor, true, true);
}

// Stands right before the call of a service function found empty. Should it return, the empty
// std::function would throw std::bad_function_call, which ends in the same per-shipment handler.
void NaoDisponivel(const char* servico) { TelaIndisponivel(servico); }

// The trip-monitoring screen of the integrations, as the console drives it.
class TelaMonitoramento : public TIntegracaoMonitoramentoViagens {
 public:
  explicit TelaMonitoramento(TComponent* dono)
      : tela_(make<TF_IntegracaoMonitoramentoViagens>(dono)) {
    // Connected before FormShow, so that progress lines written while the screen starts up reach
    // the console as well.
    LigaAoConsoleEdoc(*tela_);
  }
  // integrarViagemMonitoramento makes one screen per shipment; freeing it here keeps them from
  // piling up under the owner until that goes.
  ~TelaMonitoramento() override { tela_->Free(); }
  // The company and shipment are set on this wrapper and reach the real screen only here, so they
  // must be set before this call; a later change is not passed on.
  void FormShow() override {
    tela_->vCodigoEmpresa = vCodigoEmpresa;
    tela_->vSequencialRomaneio = vSequencialRomaneio;
    tela_->FormShow(tela_);
  }
  // The outcome is copied back after the click, so vViagemFaturada and memoRetorno mean something
  // only once this has returned. If the click throws, both keep their earlier values.
  void btn_EnviaClick() override {
    tela_->btn_EnviaClick(tela_);
    vViagemFaturada = tela_->vViagemFaturada;
    memoRetorno = Trim(tela_->memoRetorno->Lines.Text());
  }

 private:
  TF_IntegracaoMonitoramentoViagens* tela_;
};

TServicosViagem ServicosPadrao() {
  TServicosViagem servicos;
  servicos.EnviaViagemRavex = [](int empresa, double romaneio, bool grava) {
    // codigo starts at -1, so a service that returns without setting it is read as a failure.
    TResultadoViagem r;
    vorta::EnviaViagemRavex(empresa, romaneio, grava, r.xmlEnvio, r.xmlRetorno, r.codigo,
                            r.mensagem);
    return r;
  };
  servicos.EnviaRomaneioSafeTrace = [](bool grava, double romaneio, int empresa) {
    std::string texto;
    // The integration takes the company before the shipment, the reverse of this table's order.
    // Both are numbers that convert silently, so swapping them would still compile.
    vorta::EnviaRomaneioSafeTrace(texto, grava, empresa, romaneio);
    return texto;
  };
  servicos.CancelaViagemRavex = [](const std::string& protocolo, double romaneio,
                                   const std::string& cnpj, bool grava, int empresa) {
    TResultadoViagem r;
    // The protocol is stored as text: an empty or non-numeric one becomes 0. The shipment goes as
    // plain digits, 1234.0 as "1234".
    vorta::CancelaViagemRavex(StrToIntDef(Trim(protocolo), 0), FormatFloat("0", romaneio), cnpj,
                              grava, empresa, r.mensagem, r.codigo, r.xmlRetorno);
    return r;
  };
  servicos.CriaIntegracaoMonitoramentoViagens = [](TComponent* dono) {
    return std::unique_ptr<TIntegracaoMonitoramentoViagens>(new TelaMonitoramento(dono));
  };
  return servicos;
}

}  // namespace

TServicosViagem& ServicosViagem() {
  // One table for the whole program, handed out by reference: replacing a function in it changes
  // the calls made from then on.
  static TServicosViagem servicos = ServicosPadrao();
  return servicos;
}

void LigaAoConsoleEdoc(TF_IntegracaoMonitoramentoViagens& Tela) {
  // The console is looked up at each line, not when the screen is connected, so it may be closed
  // or hidden in between. The result false tells the screen that the line was not taken.
  Tela.RegistroExterno = [](const std::string& texto, TColor cor) {
    if (!F_eDoc || !F_eDoc->Visible()) return false;
    F_eDoc->exibirLog(texto, cor);
    return true;
  };
}

// The company of the current row of the active query, or 0 when there is no query, it is closed or
// it is empty. The trip and traceability methods read it once before their loop and use it for
// every shipment of the run.
int TF_eDoc::empresaHooksViagem() {
  TQuery* q = queryAtiva();
  return q && q->Active() && !q->IsEmpty()
             ? static_cast<int>(ValorOuZero(q->FieldByName("CODIGO_EMPRESA")->Value()))
             : 0;
}

// ---- trip monitoring --------------------------------------------------------------------

void TF_eDoc::enviarXMLViagemMonitoramento() {
  Owned<TQuery> romaneios = AbreQuery(kRomaneioEnvioXMLMonitoramento);
  const int empresa = empresaHooksViagem();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    // Sent only when the carrier uses the system, no note is still pending and the status is 'P',
    // which the query also gives for null. A note with a null situation counts as pending: of
    // three notes, one such is enough to hold the shipment back. A shipment without a carrier gets
    // flag 0 and is skipped.
    if (ValorOuZero(romaneios->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->Value()) != 1 ||
        ValorOuZero(romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value()) > 0 ||
        romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString() != "P")
      continue;
    const double romaneio = ValorOuZero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    const std::string numero = FloatToStr(romaneio);
    try {
      exibirLog("");
      exibirLog("Iniciando o envio do XML da Viagem... Romaneio: " + numero);
      // Checked inside the try, so a service not installed is logged against this shipment like
      // any other failure.
      if (!ServicosViagem().EnviaViagemRavex) NaoDisponivel("EnviaViagemRavex");
      const TResultadoViagem r = ServicosViagem().EnviaViagemRavex(empresa, romaneio, true);
      // 1 and above is success; 0 and the initial -1 are failures, told by the message of the
      // service.
      if (r.codigo < 1) {
        exibirLog("Erro: " + r.mensagem, clRed);
      } else {
        exibirLog("Envio do XML Concluído!", clGreen);
        exibirLog(r.mensagem, clGreen);
      }
    } catch (const EAbort&) {
      // An EAbort ends the whole run: the shipments still to come are not sent.
      throw;
    } catch (const std::exception& e) {
      exibirLog("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " + numero +
                    ". Erro: " + e.what(),
                clRed);
    }
  }
}

// Works like enviarXMLViagemMonitoramento, but drives a screen instead of calling a function, and
// reads whether to send from the parameters of the shipment's company instead of its carrier.
void TF_eDoc::integrarViagemMonitoramento() {
  exibirLog("Iniciando Integração Trafegus");
  Owned<TQuery> romaneios = AbreQuery(kRomaneioEnvioMonitoramentoViagem);
  const int empresa = empresaHooksViagem();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const std::string status = romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString();
    // Takes status '0' besides 'P', unlike the trip XML.
    if (ValorOuZero(romaneios->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->Value()) != 1 ||
        ValorOuZero(romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value()) > 0 ||
        (status != "P" && status != "0"))
      continue;
    const double romaneio = ValorOuZero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    try {
      exibirLog("");
      const auto& cria = ServicosViagem().CriaIntegracaoMonitoramentoViagens;
      // An empty factory falls back to the built-in screen, where the other services stop as not
      // available. The pointer frees the screen at the end of each pass, also when a step throws.
      std::unique_ptr<TIntegracaoMonitoramentoViagens> tela =
          cria ? cria(this) : std::make_unique<TelaMonitoramento>(this);
      tela->vCodigoEmpresa = empresa;
      tela->vSequencialRomaneio = romaneio;
      // The order is fixed: FormShow hands the two values above to the screen, the click sends,
      // and only then can the outcome be read.
      tela->FormShow();
      tela->btn_EnviaClick();
      if (tela->vViagemFaturada) {
        exibirLog("Envio da Integração da Viagem Concluída!", clGreen);
        exibirLog(tela->memoRetorno, clGreen);
      } else {
        exibirLog("Erro: " + tela->memoRetorno, clRed);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: " +
                    FloatToStr(romaneio) + ". Erro: " + e.what(),
                clRed);
    }
  }
}

// Uses the query of the trip XML with the opposite choice of status, so a shipment qualifies for
// sending or for cancellation, never for both.
void TF_eDoc::cancelarIntegracaoViagem() {
  Owned<TQuery> romaneios = AbreQuery(kRomaneioEnvioXMLMonitoramento);
  const int empresa = empresaHooksViagem();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const std::string status = romaneios->FieldByName("STATUS_MONITORAMENTO")->AsString();
    // Only status 'A' or 'M' is cancelled, and only when no note is pending or in situation 'I'.
    // With two notes, one of them 'I', the trip stays as it is.
    if (ValorOuZero(romaneios->FieldByName("UTILIZA_SISTEMA_MONITORAMENTO")->Value()) != 1 ||
        ValorOuZero(romaneios->FieldByName("POSSUI_NOTA_PENDENTES")->Value()) > 0 ||
        (status != "A" && status != "M") ||
        ValorOuZero(romaneios->FieldByName("POSSUI_NOTA_APROVADAS")->Value()) > 0)
      continue;
    const double romaneio = ValorOuZero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    try {
      exibirLog("");
      exibirLog("Iniciando o cancelamento da Integração da Viagem...");
      if (!ServicosViagem().CancelaViagemRavex) NaoDisponivel("CancelaViagemRavex");
      // The protocol is the one stored on the shipment; the standard wrapper turns an empty one
      // into 0.
      const TResultadoViagem r = ServicosViagem().CancelaViagemRavex(
          romaneios->FieldByName("PROTOCOLO_ENVIO_MONI")->AsString(), romaneio, "", true, empresa);
      if (r.codigo < 1) {
        exibirLog("Erro: " + r.mensagem, clRed);
      } else {
        exibirLog("Integração Viagem Cancelada! " + r.mensagem, clGreen);
        exibirLog(r.mensagem, clGreen);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: " +
                    FloatToStr(romaneio) + ". Erro: " + e.what(),
                clRed);
    }
  }
}

// Each step opens its own query, so the integration sees the status as the earlier steps left it:
// a shipment that the XML send has moved off 'P' to anything but '0' is not integrated again.
void TF_eDoc::avisarViagemAposEnvio() {
  if (utilizaSistemaMonitoramento) enviarXMLViagemMonitoramento();
  if (utilizaIntegracaoSafeTrace) enviarXMLSafeTrace();
  if (utilizaSistemaMonitoramento) integrarViagemMonitoramento();
}

void TF_eDoc::BtnMonitoramentoClick(TObject*) {
  // A call made from code does not pass through the button, so its disabled state is checked here
  // too.
  if (!btnMonitoramento->Enabled()) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  enviarXMLViagemMonitoramento();
}

// ---- traceability ------------------------------------------------------------------------

void TF_eDoc::enviarXMLSafeTrace() {
  Owned<TQuery> romaneios = AbreQuery(kRomaneioXMLSafeTrace);
  const int empresa = empresaHooksViagem();
  for (romaneios->First(); !romaneios->Eof(); romaneios->Next()) {
    const double romaneio = ValorOuZero(romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    try {
      exibirLog("");
      exibirLog("Iniciando o envio do XML da Safe Trace... Romaneio: " + FloatToStr(romaneio));
      if (!ServicosViagem().EnviaRomaneioSafeTrace) NaoDisponivel("EnviaRomaneioSafeTrace");
      // The returned text is not used; only an exception keeps the line of success below from
      // being logged.
      ServicosViagem().EnviaRomaneioSafeTrace(true, romaneio, empresa);
      exibirLog("Envio do XML Concluído!", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception&) {
      // The service reports its own failures; the next shipment is taken.
    }
  }
}

// ---- carrier e-mail ----------------------------------------------------------------------

void TF_eDoc::EnviarEmailTransportadora(TQuery& selecao) {
  // Cleared first, or the notes of an earlier run would bring their shipments in again. Only notes
  // in situation "A" are added, and the walk leaves selecao at its end.
  LimpaClausulaIn(15);
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO")->AsString() == "A")
      InsereClausulaIn(15, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
  // Brings every note of the shipments found, not just the selected ones, so the e-mail lists the
  // whole shipment.
  Owned<TQuery> notas = AbreQuery(kTransportadora);
  if (notas->IsEmpty()) return;
  exibirLog("Enviando e-mail para Transportadora ...");
  auto campo = [&](const char* nome) { return notas->FieldByName(nome)->AsString(); };
  notas->First();
  // Each pass makes one e-mail. The inner loop moves notas on, so whatever belongs to the group's
  // first row is read before it.
  while (!notas->Eof()) {
    const double romaneio = ValorOuZero(notas->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    const std::string transportadora = campo("RAZAO_SOCIAL");
    const Variant sequencialTransportadora =
        notas->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value();
    // Each e-mail is filed under a note it lists and that note's company,
    // also when the selection holds several shipments.
    const Variant chave = notas->FieldByName("ID_NOTA_FISCAL")->Value();
    const Variant empresa = notas->FieldByName("CODIGO_EMPRESA")->Value();
    Owned<TQuery> texto =
        AbreQuery(kAutoTexto, {{"ID_AUTO_TEXTO", notas->FieldByName("ID_AUTO_TEXTO")->Value()}});
    Owned<TQuery> dados = AbreQuery(
        kDadosEmailTransp,
        {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_TRANSPORTADORA", sequencialTransportadora}});
    Owned<TQuery> razao = AbreQuery(kRazaoSocialEmpresa, {{"CODIGO_EMPRESA", empresa}});
    const std::string razaoEmpresa = razao->IsEmpty() ? "" : razao->Fields(0)->AsString();
    std::string assunto = texto->IsEmpty() ? "" : texto->FieldByName("ASSUNTO")->AsString();
    std::string mensagem = texto->IsEmpty() ? "" : texto->FieldByName("MENSAGEM")->AsString();
    // Done while notas still stands on the first row of the group, since campo reads the current
    // row.
    for (std::string* t : {&assunto, &mensagem}) {
      *t = Substitui(*t, "<placa_veiculo>", campo("PLACA_VEICULO"));
      *t = Substitui(*t, "<sequencial_romaneio>", FloatToStr(romaneio));
      *t = Substitui(*t, "<razao_social_empresa>", razaoEmpresa);
      *t = Substitui(*t, "<razao_social_transportadora>", transportadora);
    }
    // The group: up to ten notes of one shipment; a longer shipment goes on
    // in another e-mail.
    std::string lista;
    int linhas = 0;
    auto mesmoRomaneio = [&] {
      return ValorOuZero(notas->FieldByName("SEQUENCIAL_ROMANEIO")->Value()) == romaneio;
    };
    // Eof is tested before mesmoRomaneio reads a row. A shipment of 23 notes gives three e-mails,
    // with 10, 10 and 3 notes.
    while (!notas->Eof() && linhas < 10 && mesmoRomaneio()) {
      lista += "     Pedido: " + campo("SEQUENCIAL_PEDIDO") + "\r\n" +
               "     Nota: " + campo("NOTA_SAIDA") + "\r\n" + "     Data: " +
               FormatDateTime("dd/mm/yyyy", notas->FieldByName("DATA_EMISSAO")->AsFloat()) +
               "\r\n" + "     Chave de Acesso: " + campo("CHAVE_ACESSO") + "\r\n" +
               "     Peso Bruto: " + campo("PESO_BRUTO") + " Kg " + "\r\n" +
               "     Valor Total: R$ " + campo("VALOR_TOTAL") + "\r\n" + "\r\n";
      ++linhas;
      notas->Next();
    }
    // Tells that more notes of the same shipment follow. With exactly ten notes the next row is
    // another shipment or the end, and nothing is added.
    if (linhas == 10 && !notas->Eof() && mesmoRomaneio()) lista += "CONTINUE...";
    // Only the message gets the list, once the group is complete.
    mensagem = Substitui(mensagem, "<lista_dados_notas>", lista);

    // Both checks stand after the inner loop on purpose: it has moved past the group, so continue
    // goes on to the next one. Placed before it, continue would meet the same row again and never
    // end.
    if (texto->IsEmpty()) {
      exibirLog("Texto de E-mail da Transportadora (" + transportadora + ") não configurado!");
      continue;
    }
    if (dados->IsEmpty()) {
      exibirLog("Nenhum e-mail da Transportadora (" + transportadora + ") configurado!");
      continue;
    }
    bool enviado = false;
    for (dados->First(); !dados->Eof(); dados->Next()) {
      try {
        // Each address gets a notification with its own number, and a failed insert is logged
        // without keeping the other addresses from being tried.
        ExecutaSQL(
            kInserirNotificacao,
            {{"ID_NOTIFICACAO", Variant(ProximoSequencial("VORTA.SQ_NOTIFICACAO"))},
             {"ID_PROCESSO_NOTIFICACAO", texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->Value()},
             {"REMETENTE", dados->FieldByName("REMETENTE")->Value()},
             {"DESTINATARIO", dados->FieldByName("DESTINO")->Value()},
             {"ASSUNTO", Variant(assunto)},
             {"MENSAGEM", Variant(mensagem)},
             {"CHAVE", chave},
             {"CODIGO_EMPRESA", empresa}});
        enviado = true;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário");
      }
    }
    // One queued address is enough for this line. A shipment split over several e-mails logs it
    // once for each of them.
    if (enviado)
      exibirLog("E-mail do Romaneio (" + FloatToStr(romaneio) + ") enviado para Transportadora (" +
                transportadora + ").");
  }
  // Logged also when no notification could be queued, but not when there was no note to mail, as
  // the method has returned by then.
  exibirLog("Envio de email para Transportadora finalizado.");
}

}  // namespace vorta
