/*
 * Looks up a note's access key and leaves the outcome both on the panel (label, icons) and in the
 * string behind ErroChaveAcessoSefaz. ConsultaSituacaoChave and SincronizaDocumentosSefaz call
 * each other: an empty lookup starts a synchronisation, and its answers 137 and 138 start the
 * lookup again. The sincronizouSefaz flag ends that loop, because a second empty lookup reports
 * the key as not found instead of synchronising once more. Both go through
 * ConfiguraAcessoGerenciador first, which reopens the parameter query they then read. The timer is
 * stopped while they work, so its tick cannot wipe a message halfway.
 */
#include "incoming/ConsultaChaveSefaz.h"

#include <chrono>
#include <memory>
#include <thread>

#include "edocs/console/ManagerEdoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "incoming/WS_MDE.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The outer joins keep the company's row even when it has no parameters or no state row. The
// settings then come back null and are reported as missing, while the CNPJ is still there for the
// error text.
const char* const kSqlParametrosEDocChave = R"sql(
SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, VORTA.SO_NUMERO(E.CNPJ) CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE, ES.FUSO_HORARIO
  FROM VORTA_FIS.EMPRESA E, VORTA_NFE.PARAMETROS P, VORTA_MAT.ESTADO ES
 WHERE E.CODIGO_EMPRESA = vorta.pkg_vorta.get_empresa
   AND P.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA
   AND ES.UF (+) = E.UF
)sql";

namespace {

constexpr const char* kSqlConsultaChaveSefaz = R"sql(
SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) CONSULTA
  FROM VORTA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Blocks the calling thread, so every answer shown through mostra costs 300 ms.
void Pausa() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

// Trims the value. The password and the delimiter are read without this helper, so blanks in them
// are kept.
std::string TextoSefaz(TDataSet* ds, const char* campo) {
  return Trim(ds->FieldByName(campo)->AsString());
}

// Active is tested first, so a closed query counts as empty without being asked for its rows.
bool Vazio(TQuery* q) { return !q->Active() || q->IsEmpty(); }

}  // namespace

// Callers read the parameter fields unguarded after this returns. That holds because it throws
// unless there is a row with all six settings filled.
void ConfiguraAcessoGerenciador(const TPainelChaveSefaz& P) {
  P.Q_ParametrosEDoc->Close();
  P.Q_ParametrosEDoc->Open();
  // With no row at all every setting counts as missing, and the short circuit keeps the field from
  // being read.
  auto nulo = [&P](const char* campo) {
    return Vazio(P.Q_ParametrosEDoc) || P.Q_ParametrosEDoc->FieldByName(campo)->IsNull();
  };
  bool falta = false;
  for (const auto& [campo, mensagem] : std::initializer_list<std::pair<const char*, const char*>>{
           {"XML_HOST", "Atenção! Host não configurado!"},
           {"XML_PORTA", "Atenção! Porta não configurada!"},
           {"XML_GRUPO", "Atenção! Grupo não configurado!"},
           {"XML_USUARIO", "Atenção! Usuario não configurado!"},
           {"XML_SENHA", "Atenção! Senha não configurada!"}}) {
    // The loop does not stop at the first gap, so the label ends with the last message: with host
    // and password both missing it shows the password's. The exception below names the host in
    // either case.
    if (!nulo(campo)) continue;
    P.LblResultadoSefaz->Color = clRed;
    P.LblResultadoSefaz->Caption = mensagem;
    falta = true;
  }
  // Checked last, so a missing delimiter overrides the other messages on the label. The label is
  // cleared only when nothing is missing.
  if (nulo("EDOC_DELIMITADOR")) {
    P.LblResultadoSefaz->Color = clRed;
    P.LblResultadoSefaz->Caption = "Atenção! Delimitador não configurado!";
    falta = true;
  } else if (!falta) {
    P.LblResultadoSefaz->Color = clBtnFace;
    P.LblResultadoSefaz->Caption.clear();
  }
  // Guarded because this also runs when the query brought no row; the message then ends without a
  // number.
  const std::string cnpj =
      Vazio(P.Q_ParametrosEDoc) ? std::string() : TextoSefaz(P.Q_ParametrosEDoc, "CNPJ");
  if (falta) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  *P.ServerURL = "http://" + TextoSefaz(P.Q_ParametrosEDoc, "XML_HOST") + ":" +
                 TextoSefaz(P.Q_ParametrosEDoc, "XML_PORTA");
}

void SincronizaDocumentosSefaz(const TPainelChaveSefaz& P, TDataSet& Nota) {
  P.SBResultadoSefazOk->Hide();
  P.SBResultadoSefazErro->Hide();
  P.TimerSefaz->SetEnabled(false);
  P.LblResultadoSefaz->Show();
  // Must come before the manager is configured, since it reopens the query the login is read from.
  // The outcome is then preset to not found, so a 656, an error answer or an exception from the
  // manager leaves that value standing.
  ConfiguraAcessoGerenciador(P);
  *P.ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
  P.LblResultadoSefaz->Font.Color = clBlack;
  P.LblResultadoSefaz->Caption = "Enviando solicitação a Sefaz...(esse processo demora um pouco)";
  // Restarts the timer on every way out from here, exceptions included, so the answer shown is
  // cleared later.
  ScopeExit timer([&P] { P.TimerSefaz->SetEnabled(true); });
  // The manager's login travels in its cookie only, through the system's one
  // client of the document manager: it is never shown or written anywhere.
  TManagerEdoc manager;
  manager.Configura({"http", TextoSefaz(P.Q_ParametrosEDoc, "XML_HOST"),
                     TextoSefaz(P.Q_ParametrosEDoc, "XML_PORTA"),
                     TextoSefaz(P.Q_ParametrosEDoc, "XML_GRUPO"),
                     TextoSefaz(P.Q_ParametrosEDoc, "XML_USUARIO"),
                     P.Q_ParametrosEDoc->FieldByName("XML_SENHA")->AsString(),
                     TextoSefaz(P.Q_ParametrosEDoc, "CNPJ"),
                     P.Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString()});
  // The flag is set only after the post returns. If the post throws, the flag keeps its value and
  // a later lookup can still synchronise.
  const std::string resposta =
      manager.Post("/ManagerAPIWeb/nfe/envia", {{"arquivo", "Documento=dfe"}});
  *P.sincronizouSefaz = 1;
  const std::string d = P.Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString();
  auto mostra = [&P](TColor cor, const std::string& texto) {
    P.LblResultadoSefaz->Caption.clear();
    Pausa();
    P.LblResultadoSefaz->Font.Color = cor;
    P.LblResultadoSefaz->Caption = texto;
  };
  // The code is searched together with the delimiter that follows it. With ";" as delimiter,
  // "138;" matches but "1380;" does not. 138 is tested before 137, so it wins if an answer holds
  // both.
  if (resposta.find("138" + d) != std::string::npos) {
    mostra(clRed, "Existem mais documentos, por favor repita a operação.");
    // The flag is already 1 here, so this lookup cannot come back for another synchronisation.
    ConsultaSituacaoChave(P, Nota);
  } else if (resposta.find("137" + d) != std::string::npos) {
    mostra(clBlue, "Sincronismo OK. Não existem mais documentos para sincronizar.");
    ConsultaSituacaoChave(P, Nota);
  } else if (resposta.find("656" + d) != std::string::npos) {
    mostra(clRed, "Consumo indevido, tente mais tarde.");
  } else {
    std::string texto = resposta;
    const bool erro = resposta.find("EXCEPTION") != std::string::npos;
    if (erro)
      texto = StringReplace(texto, "EXCEPTION,EspdAPIWebAuthenticationException,", "", true, false);
    // Ordinary answers are broken at each delimiter: with ";", "999;Falha" becomes two lines. An
    // EXCEPTION answer stays in one piece unless the panel sets ErroEmLinhas.
    if (!erro || P.ErroEmLinhas) texto = StringReplace(texto, d, "\r\n", true, false);
    mostra(clRed, texto);
    P.SBResultadoSefazErro->Show();
    P.SBResultadoSefazOk->Hide();
  }
}

void ConsultaSituacaoChave(const TPainelChaveSefaz& P, TDataSet& Nota) {
  P.TimerSefaz->SetEnabled(false);
  TCursorTemporario espera;
  // Set before the empty-key return, so that exit and any exception also restart the timer.
  ScopeExit timer([&P] { P.TimerSefaz->SetEnabled(true); });
  TDataSet* n = &Nota;
  const std::string chave = TextoSefaz(n, "CHAVE_ACESSO_NFE");
  // Without a key nothing is asked, and the outcome of the previous lookup stays as it was.
  if (chave.empty()) return;
  ConfiguraAcessoGerenciador(P);
  std::shared_ptr<ISDM> servico = GetISDM(false, "");
  TDateTime inicio, fim;
  // With both dates the search runs from emission to entry. With only an entry date of 20/03 it
  // runs from 05/03 to 20/03.
  if (!n->FieldByName("DATA_ENTRADA")->IsNull() && !n->FieldByName("DATA_EMISSAO")->IsNull()) {
    inicio = n->FieldByName("DATA_EMISSAO")->AsDateTime();
    fim = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  } else {
    fim = n->FieldByName("DATA_ENTRADA")->AsDateTime();
    inicio = TDateTime(fim - 15);
  }
  // The key enters the service's condition by its digits alone.
  NFeStructArray documentos = servico->ConsultaNotasDestinadas(
      TextoSefaz(P.Q_ParametrosEDoc, "XML_GRUPO"), TextoSefaz(P.Q_ParametrosEDoc, "CNPJ"),
      FormatDateTime("dd/mm/yyyy", inicio), FormatDateTime("dd/mm/yyyy", fim), 50,
      " chave like '" + SomenteNumeros(chave) + "'");
  for (const auto& d : documentos) {
    // The service filters with a like condition, so the key is compared again here before a
    // document may decide the outcome.
    if (Trim(d->chave) != chave) continue;
    // Any situation other than AUTORIZADA is stored as it came and named in the dialog, although
    // the label has one fixed text for all of them.
    if (d->situacao != "AUTORIZADA") {
      P.LblResultadoSefaz->Font.Color = clRed;
      P.LblResultadoSefaz->Caption = "Nota Cancelada na SEFAZ!";
      P.LblResultadoSefaz->Show();
      P.SBResultadoSefazErro->Show();
      P.SBResultadoSefazOk->Hide();
      *P.ErroChaveAcessoSefaz = d->situacao;
      MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + d->situacao +
                     " na SEFAZ! Por favor, verifique!",
                 mtError, {mbOK});
    } else {
      P.LblResultadoSefaz->Hide();
      P.SBResultadoSefazErro->Hide();
      P.SBResultadoSefazOk->Show();
      *P.ErroChaveAcessoSefaz = "N";
    }
  }
  // Only an empty answer goes on to the not-found handling below.
  if (!documentos.empty()) return;
  // A synchronisation has already been made, so the search ends here. The flag goes back to 0,
  // which lets the next lookup synchronise afresh.
  if (*P.sincronizouSefaz != 0) {
    P.LblResultadoSefaz->Font.Color = clRed;
    P.LblResultadoSefaz->Caption = "Nota não localizada na SEFAZ! Tente a opção Sincronizar!";
    P.LblResultadoSefaz->Show();
    P.SBResultadoSefazErro->Show();
    P.SBResultadoSefazOk->Hide();
    MessageDlg(
        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ",
        mtError, {mbOK});
    *P.ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
    *P.sincronizouSefaz = 0;
    return;
  }
  // First empty lookup: fetch the new documents. The lookup is repeated from inside this call, so
  // nothing may follow that relies on the old outcome.
  SincronizaDocumentosSefaz(P, Nota);
}

bool ConsultaChaveSefazAtiva(TDataSet& Nota) {
  if (TextoSefaz(&Nota, "CODIGO_MODELO_DOCUMENTO") != "55") return false;
  // The model is tested first, so other documents cost no query. A company without a parameter
  // row, or with a null setting, counts as not asking.
  auto q = AbreQuery(kSqlConsultaChaveSefaz,
                     {{"CODIGO_EMPRESA", Nota.FieldByName("CODIGO_EMPRESA")->Value()}});
  return !q->IsEmpty() && ValorOuZero(q->FieldByName("CONSULTA")->Value()) > 0;
}

// Both conditions must hold: the document model is marked electronic, and IMPRIME_NOTA is zero.
bool ChaveAcessoDigitavel(TDataSet& Nota) {
  const bool eletronico =
      ValorOuZero(BuscaValorCampo("VORTA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO",
                                  "ID_MODELO_DOCUMENTO_EFD",
                                  Nota.FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value())) == 1;
  return ValorOuZero(Nota.FieldByName("IMPRIME_NOTA")->Value()) == 0 && eletronico;
}

void LimpaResultadoSefaz(const TPainelChaveSefaz& P) {
  // A hidden label means there is nothing to clear. The icons and the stored outcome are not
  // touched, so the header check still finds its value after the tick.
  if (!P.LblResultadoSefaz->Visible()) return;
  P.LblResultadoSefaz->Caption.clear();
  P.LblResultadoSefaz->Hide();
  P.LblResultadoSefaz->Font.Color = clWindowText;
}

}  // namespace vorta
