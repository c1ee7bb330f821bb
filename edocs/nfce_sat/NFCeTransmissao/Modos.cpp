// The manager's status and mode for NFC-e and NF-e, the emission type of
// the company's sale points and its log, the contingency reasons.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

constexpr const char* kSqlTipoEmissaoPDVs = R"sql(
BEGIN
  UPDATE VORTA_PDV.PDV
     SET TIPO_EMISSAO = :TIPO_EMISSAO,
         CONTINGENCIA_DATA = CASE WHEN :DATA_CONTINGENCIA IS NULL THEN NULL
                                  ELSE VORTA_PDV.FORMAT_DATE_PDV(:DATA_CONTINGENCIA) END,
         CONTINGENCIA_MOTIVO = :MOTIVO
   WHERE ATIVO = 1
     AND CODIGO_EMPRESA = :CODIGO_EMPRESA;
  COMMIT;
END;
)sql";

constexpr const char* kSqlLogTipoEmissao = R"sql(
BEGIN
  INSERT INTO VORTA_PDV.PDV_LOG_TIPO_EMISSAO
    (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO,
     CONTINGENCIA_FORMA)
  SELECT VORTA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, SYSDATE),
         CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN :MOTIVO
              ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :SEQUENCIAL_PDV_TEXTO || ' Motivo: ' || :MOTIVO, 1, 256) END,
         :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA
    FROM VORTA_PDV.PDV P
   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
     AND P.ATIVO = 1
     AND P.MODO_INTEGRACAO = 'ONLINE';
  COMMIT;
END;
)sql";

// '|' and ';' as blanks, trimmed.
std::string Limpo(const std::string& texto) {
  std::string r = texto;
  for (char& c : r)
    if (c == '|' || c == ';') c = ' ';
  return Trim(r);
}

std::string Antes(const std::string& texto, const std::string& marca) {
  int p = Pos(marca, texto);
  return Limpo(p == 0 ? texto : Copy(texto, 1, p - 1));
}

// Delphi's Delete(texto, 1, n).
void Apaga(std::string& texto, int n) {
  if (n <= 0) return;
  texto = Copy(texto, n + 1, Length(texto));
}

std::string SemQuebras(const std::string& texto) {
  std::string r = StringReplace(texto, "\r\n", " ", true, false);
  return Trim(r);
}

TStatusNFCe LeStatus(const std::string& retorno, TStatusNFCe s, bool nfe) {
  std::string t = SemQuebras(retorno);
  int p = Pos("AMBIENTE=", t);
  Apaga(t, p == 0 ? 0 : p + 8);
  s.Ambiente = Antes(t, "MODOATUAL");
  p = Pos("MODOATUAL=", t);
  Apaga(t, p == 0 ? 0 : p + 9);
  const std::string modo = Antes(t, nfe ? "SCAN=" : "NORMAL=");
  if (modo == "Normal")
    s.Modo = 0;
  else if (modo == "FSDA" || modo == "FS")
    s.Modo = 1;
  else if (modo == "DPEC")
    s.Modo = 2;
  else if (modo == "SCAN")
    s.Modo = 3;
  else if (nfe && (modo == "SVCAN" || modo == "EPEC"))
    s.Modo = 4;
  else if (nfe && modo == "SVCRS")
    s.Modo = 5;
  Apaga(t, Pos("SCAN=", t) + (nfe ? 17 : 8));
  s.SitScan = Antes(t, "NORMAL=");
  Apaga(t, Pos("NORMAL=", t) + (nfe ? 19 : 10));
  s.SitSefaz = Antes(t, "[Estatística]");
  return s;
}

}  // namespace

TStatusNFCe TNFCeTransmissao::ValidarStatusNFCe(const std::string& retorno, TStatusNFCe atual) {
  return LeStatus(retorno, atual, false);
}

TStatusNFCe TNFCeTransmissao::ValidarStatusNFeParametros(const std::string& retorno,
                                                         TStatusNFCe atual) {
  return LeStatus(retorno, atual, true);
}

TStatusNFCe TNFCeTransmissao::ConsultarStatusNFCe(TRichEdit* mmFita) {
  try {
    if (mmFita) mmFita->AddLine("Consultando Status do Serviço...");
    const std::string resposta = manager_.Get("/ManagerAPIWeb/nfce/status");
    TStatusNFCe s = ValidarStatusNFCe(resposta);
    if (mmFita) mmFita->AddLine("   " + ResumoTexto(resposta));
    return s;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

TStatusNFCe TNFCeTransmissao::ConsultarStatusNFe(TRichEdit* mmFita) {
  try {
    const std::string resposta = manager_.Get("/ManagerAPIWeb/nfe/status");
    TStatusNFCe s;
    if (!console_.verificarCertificadoVencido(resposta)) {
      manager_.validaException(resposta);
      s = ValidarStatusNFeParametros(resposta);
    }
    if (mmFita) mmFita->AddLine("   " + ResumoTexto(resposta));
    return s;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

std::string TNFCeTransmissao::ConsultarStatusNFeParametros() {
  const std::string resposta = manager_.Get("/ManagerAPIWeb/nfe/status");
  if (console_.verificarCertificadoVencido(resposta)) return {};
  manager_.validaException(resposta);
  return resposta;
}

bool TNFCeTransmissao::verificarManagerAtivoNFCe() {
  return !TManagerEdoc::validaExceptionSemRetornarExcecao(manager_.Get("/ManagerAPIWeb/nfce/modo"));
}

std::string TNFCeTransmissao::ConsultaFormaEmissaoNFCE() {
  return manager_.Get("/ManagerAPIWeb/nfce/modo?GetConfig=1");
}

std::string TNFCeTransmissao::ConsultaFormaEmissaoNFE() {
  return manager_.Get("/ManagerAPIWeb/nfe/modo?GetConfig=1");
}

void TNFCeTransmissao::SetarModoManagerNFCe(const std::string& modo) {
  std::string valor;
  if (modo == "1")
    valor = "1";
  else if (modo == "5")
    valor = "FSDA";
  else if (modo == "9")
    valor = "10";
  try {
    manager_.Get("/ManagerAPIWeb/nfce/modo?modo=" + CodificaURL(valor));
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao alterar Modo!\r" + std::string(e.what()), mtError, {mbOK});
  }
}

void TNFCeTransmissao::AlterarModoNFeParametros(const std::string& modo) {
  if (modo.empty()) return;
  const std::string valor = modo == "FS-DA" ? "FSDA" : modo;
  try {
    manager_.Get("/ManagerAPIWeb/nfe/modo?Modo=" + CodificaURL(valor));
    if (UpperCase(modo) != "NORMAL")
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\r",
                 mtInformation, {mbOK});
    else
      MessageDlg("Modo de Emissão alterado com sucesso para " + modo, mtInformation, {mbOK});
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao alterar Modo!\r" + std::string(e.what()), mtError, {mbOK});
  }
}

namespace {

TDatabase& ConexaoDoTipo(TTipoConexao tipo) {
  if (tipo == TTipoConexao::tcDBE) return ConexaoCupom();
  return *Session().FindDatabase("Data_Base");
}

void Executa(TTipoConexao tipo, const char* sql,
             const std::vector<std::pair<std::string, Variant>>& p) {
  auto q = Create<TQuery>();
  q->SetDatabase(&ConexaoDoTipo(tipo));
  q->SQL.SetText(sql);
  for (const auto& [nome, valor] : p) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

}  // namespace

void TNFCeTransmissao::AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao,
                                                TTipoConexao TipoConexao, double Codigo_Empresa,
                                                const std::string& Motivo_Contingencia,
                                                TDateTime Data_Contingencia) {
  Variant data = Data_Contingencia.Value > 0
                     ? Variant(FormatDateTime("dd/mm/yyyy hh:nn:ss", Data_Contingencia.Value))
                     : Variant();
  Executa(TipoConexao, kSqlTipoEmissaoPDVs,
          {{"TIPO_EMISSAO", Variant(TipoEmissao)},
           {"DATA_CONTINGENCIA", data},
           {"MOTIVO", Variant(Motivo_Contingencia)},
           {"CODIGO_EMPRESA", Variant(Codigo_Empresa)}});
}

void TNFCeTransmissao::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao,
                                             double IdUsuario, double CodigoEmpresa,
                                             const std::string& Motivo, const std::string& Usuario,
                                             const std::string& ContingenciaForma,
                                             TTipoConexao TipoConexao) {
  Executa(TipoConexao, kSqlLogTipoEmissao,
          {{"SEQUENCIAL_PDV", Variant(SequencialPDV)},
           {"SEQUENCIAL_PDV_TEXTO", Variant(NumeroSQL(SequencialPDV))},
           {"MOTIVO", Variant(Motivo)},
           {"TIPO_EMISSAO", Variant(NumeroSQL(TipoEmissao))},
           {"USUARIO", Variant(Usuario)},
           {"ID_USUARIO", Variant(IdUsuario)},
           {"CONTINGENCIA_FORMA", Variant(ContingenciaForma)},
           {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
}

void TNFCeTransmissao::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
  if (!Q_Parametros_NFCe_DBE_->Active()) abrirParametrosNFCe();
  TField* f = Q_Parametros_NFCe_DBE_->FieldByName("EDOC_MOTIVOS_CONTINGENCIA");
  const std::string texto = f->IsNull() ? std::string() : f->AsString();
  size_t i = 0;
  while (i <= texto.size()) {
    size_t fim = texto.find(';', i);
    if (fim == std::string::npos) fim = texto.size();
    const std::string motivo = Trim(texto.substr(i, fim - i));
    if (!motivo.empty() && Combo->Items.IndexOf(motivo) < 0) Combo->Items.Add(motivo);
    i = fim + 1;
  }
  Combo->SetItemIndex(-1);
}

}  // namespace vorta
