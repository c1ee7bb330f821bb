// Cancelling the load: the reason, the request and the consultation that
// follows the cancellation until the platform confirms or rejects it.
#include "frame/RotinasSessao.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "freight_soap/U_MultiCTeMotivoCancelamento.h"
#include "freight_soap/WSCargas/WSCargas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// What the integration log records of a call: its opening, the romaneio and
// the load's protocol.
std::string Descricao(const char* abertura, double romaneio, const Variant& protocolo) {
  return abertura + FloatToStr(romaneio) + ") Protocolo Integracao (" +
         IntToStr(ProtocoloDe(protocolo)) + ")";
}

}  // namespace

void TF_MultiCTe::btnCancelaNFeClick(TObject*) {
  if (!btnCancelaNFe->Enabled()) return;
  const Variant protocolo = Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
  // Each cancellation gets a dialog of its own, kept by the screen.
  auto* dialogo = make<TF_MultiCTeMotivoCancelamento>(this);
  F_MultiCTeMotivoCancelamento = dialogo;
  ScopeExit esquece([] { F_MultiCTeMotivoCancelamento = nullptr; });
  if (dialogo->ShowModal() == mrOk) {
    try {
      SolicitaCancelamentoCarga(protocolo, dialogo->Motivo(), UsuarioAtual());
    } catch (const std::exception& e) {
      LogErro("Erro no cancelamento da Carga. (", e);
    }
  }
  AtualizaSituacaoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
  B_LocalizaClick(B_Localiza);
}

void TF_MultiCTe::SolicitaCancelamentoCarga(const Variant& protocolo, const std::string& motivo,
                                            const std::string& usuario) {
  exibirLog("Iniciando o Cancelamento da Carga.", clBlack);
  auto cargas = GetICargas(false, URLServico(0), CriaClienteSOAP());
  std::unique_ptr<TRemotable> resposta = cargas->SolicitarCancelamentoDaCarga(
      static_cast<int>(ProtocoloDe(protocolo)), motivo, usuario);
  const TRetornoMultiCTe r(*resposta);
  const std::string chave = FloatToStr(SequencialRomaneio);
  const std::string descricao =
      Descricao("SolicitarCancelamentoDaCarga: Romaneio(", SequencialRomaneio, protocolo);
  if (!r.Entre(200, 299)) {
    GravaLogIntegracao("SolicitarCancelamentoDaCarga", chave, descricao, r.ParaLog(false), true);
    r.Falha();
  }
  GravaLogIntegracao("SolicitarCancelamentoDaCarga", chave, descricao, r.ParaLog(true), false);
  exibirLog("Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);
  Q_RomaneioMultiCTe->Close();
  Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_RomaneioMultiCTe->Open();
  Q_RomaneioMultiCTe->First();
  Q_RomaneioMultiCTe->Edit();
  Q_RomaneioMultiCTe->FieldByName("SITUACAO_CANCELAMENTO")->SetValue(Variant("E"));
  Q_RomaneioMultiCTe->Post();
  ConsultaCancelamentoCarga(protocolo);
}

void TF_MultiCTe::ConsultaCancelamentoCarga(const Variant& protocolo) {
  exibirLog("Iniciando a Consulta do Cancelamento da Carga.", clBlack);
  auto cargas = GetICargas(false, URLServico(0), CriaClienteSOAP());
  std::unique_ptr<TRemotable> resposta =
      cargas->ConsultarDetalhesCancelamentoDaCarga(static_cast<int>(ProtocoloDe(protocolo)));
  const TRetornoMultiCTe r(*resposta);
  const std::string chave = FloatToStr(SequencialRomaneio);
  const std::string descricao =
      Descricao("ConsultarDetalhesCancelamentoDaCarga: Romaneio(", SequencialRomaneio, protocolo);
  if (!r.Entre(200, 299)) {
    GravaLogIntegracao("ConsultarDetalhesCancelamentoDaCarga", chave, descricao, r.ParaLog(false),
                       true);
    r.Falha();
  }
  GravaLogIntegracao("ConsultarDetalhesCancelamentoDaCarga", chave, descricao, r.ParaLog(true),
                     false);
  exibirLog("Consulta do Cancelamento de Carga realizada com sucesso!", clGreen);
  exibirLog(" ", clBlack);
  const TRemotable& c = ObjetoDaResposta(*resposta, "ConsultarDetalhesCancelamentoDaCarga");
  // Read before anything is stored: a date that cannot be read keeps the
  // consultation out of the row altogether.
  const TDateTime data = StrToDateTime(c.Texto("DataCancelamento"));
  const std::string situacao = c.NomeEnum("SituacaoCancelamento");
  const char* letra = situacao == "Cancelada"                                             ? "C"
                      : situacao == "CancelamentoRejeitado"                               ? "R"
                      : situacao == "EmCancelamento" || situacao == "AguardandoAprovacao" ? "E"
                                                                                          : nullptr;
  if (!letra) throw Exception("Situação de cancelamento desconhecida: \"" + situacao + "\"");
  Q_RomaneioMultiCTe->Close();
  Q_RomaneioMultiCTe->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(SequencialRomaneio));
  Q_RomaneioMultiCTe->Open();
  Q_RomaneioMultiCTe->First();
  Q_RomaneioMultiCTe->Edit();
  Q_RomaneioMultiCTe->FieldByName("DATA_CANCELAMENTO")->SetValue(Variant(data));
  Q_RomaneioMultiCTe->FieldByName("USUARIO_CANCELAMENTO")->SetValue(Variant(c.Texto("UsuarioERP")));
  Q_RomaneioMultiCTe->FieldByName("MOTIVO_CANCELAMENTO")
      ->SetValue(Variant(c.Texto("MotivoCancelamento")));
  Q_RomaneioMultiCTe->FieldByName("SITUACAO_CANCELAMENTO")->SetValue(Variant(letra));
  Q_RomaneioMultiCTe->FieldByName("MOTIVO_REJEICAO_CANCELAMENTO")
      ->SetValue(std::string(letra) == "R" ? Variant(c.Texto("MotivoRejeicaoCancelamento"))
                                           : Variant());
  Q_RomaneioMultiCTe->Post();
}

}  // namespace vorta
