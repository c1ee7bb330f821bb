// The company's document-manager connection and the certificate warning.
#include "edocs/console/U_eDoc.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Days from the server's today to a "dd/mm/yyyy" date, computed by the
// database as every date of the console is.
const char* const kDiasVencimento = R"sql(
SELECT TRUNC(TO_DATE(:DATA, 'DD/MM/YYYY')) - TRUNC(SYSDATE) DIAS FROM DUAL
)sql";

}  // namespace

// Closes the query before rebinding, so the reopened row is the one for the company given here.
// The other methods of the console read their settings from this shared query.
void TF_eDoc::abrirParametros(const Variant& empresa) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros->Open();
}

// Opens the parameters of the active query's company, checks the required ones and hands the whole
// set to Manager in one call. A failure is shown to the user and not passed on, so callers carry
// on afterwards and have to test Q_Parametros before reading it.
void TF_eDoc::configurarConexaoManager(const Variant& cnpj) {
  try {
    TQuery* q = queryAtiva();
    abrirParametros(q && q->Active() ? q->FieldByName("CODIGO_EMPRESA")->Value() : Variant());
    auto valor = [this](const char* campo) { return Q_Parametros->FieldByName(campo)->Value(); };
    struct Exigido {
      const char* campo;
      const char* mensagem;
    };
    // Stops at the first missing setting in this order. With no parameter row the first pass
    // already throws the host message, because IsEmpty is tested before the field is read.
    // Protocol and CNPJ are not among the required ones.
    for (Exigido e : {Exigido{"EDOC_HOST", "Atenção! Host não configurado!"},
                      Exigido{"EDOC_PORTA", "Atenção! Porta não configurada!"},
                      Exigido{"EDOC_GRUPO", "Atenção! Grupo não configurado!"},
                      Exigido{"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
                      Exigido{"EDOC_SENHA", "Atenção! Senha não configurada!"},
                      Exigido{"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}})
      if (Q_Parametros->IsEmpty() || valor(e.campo).IsNull()) throw Exception(e.mensagem);
    TManagerEdoc::Conexao c;
    c.Protocolo = valor("EDOC_PROTOCOLO").AsString();
    c.Host = valor("EDOC_HOST").AsString();
    c.Porta = FloatToStr(valor("EDOC_PORTA").AsFloat());
    c.Grupo = valor("EDOC_GRUPO").AsString();
    c.Usuario = valor("EDOC_USUARIO").AsString();
    c.Senha = valor("EDOC_SENHA").AsString();
    c.Delimitador = valor("EDOC_DELIMITADOR").AsString();
    // A CNPJ given by the caller wins over the one in the company's parameters.
    c.Cnpj = cnpj.IsNull() ? valor("CNPJ").AsString() : cnpj.AsString();
    Manager.Configura(c);
  } catch (const EAbort&) {
    // An abort has to leave before the general handler below, which would turn it into an error
    // box.
    throw;
  } catch (const std::exception& e) {
    Application().MessageBox(
        "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" +
            std::string(e.what()),
        Caption, MB_OK | MB_ICONERROR);
  }
}

// Asks the manager for the expiry date and lets the database count the days left. It needs Manager
// configured and Q_Parametros open, so it runs after configurarConexaoManager.
void TF_eDoc::VerificaVencimentoCertificado(const std::string& tipo) {
  try {
    std::string caminho = "/ManagerAPIWeb/" + tipo + "/modo?GETVENCIMENTOCERTIFICADO";
    if (tipo == "nfse")
      caminho += "&nomecidade=" + CodificaURL(Q_Parametros->FieldByName("CIDADE")->AsString());
    caminho += "&Grupo=" + CodificaURL(Manager.Grupo()) + "&CNPJ=" + CodificaURL(Manager.Cnpj());
    std::string resposta = Manager.Get(caminho);
    Manager.validaException(resposta);
    resposta = Trim(resposta);
    // Undoes the red that an earlier check may have left.
    lblInfoDataCertificado->Color = clBlack;
    if (resposta.empty()) {
      lblInfoCertificado->Caption = "Data de Validade do Certificado não encontrada!";
      return;
    }
    lblInfoDataCertificado->Caption = ResumoTexto(resposta);
    Owned<TQuery> q = AbreQuery(kDiasVencimento, {{"DATA", Variant(resposta)}});
    int dias = q->IsEmpty() ? 0 : q->FieldByName("DIAS")->AsInteger();
    int limite = Q_Parametros->FieldByName("QTD_DIAS_NOTIFICACAO")->AsInteger();
    lblInfoCertificado->Caption = "";
    // The limit itself gives no warning: with a limit of 30, 29 days left warns and 30 does not.
    // Zero or negative days warn whatever the limit.
    if (dias > 0 && dias < limite)
      lblInfoCertificado->Caption =
          "Faltam " + IntToStr(dias) + " Dia(s) para vencer o Certificado Digital!";
    else if (dias == 0)
      lblInfoCertificado->Caption = "O Certificado Digital Vence Hoje!";
    else if (dias < 0)
      lblInfoCertificado->Caption = "O Certificado Digital expirou!";
    // The caption was emptied above, so text in it now means that one of the warnings applied.
    if (!lblInfoCertificado->Caption.empty()) lblInfoDataCertificado->Color = clRed;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(
        "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r" +
            std::string(e.what()),
        mtError, {mbOK});
  }
}

}  // namespace vorta
