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
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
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

namespace {

constexpr const char* kSqlParametrosEDoc = R"sql(
SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, VORTA.SO_NUMERO(E.CNPJ) CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE, ES.FUSO_HORARIO
  FROM VORTA_FIS.EMPRESA E, VORTA_NFE.PARAMETROS P, VORTA_MAT.ESTADO ES
 WHERE E.CODIGO_EMPRESA = vorta.pkg_vorta.get_empresa
   AND P.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA
   AND ES.UF (+) = E.UF
)sql";

constexpr const char* kSqlConsultaChaveSefaz = R"sql(
SELECT NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0) CONSULTA
  FROM VORTA_MAT.NOTA_ENTRADA_PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

void Pausa() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaConsultaChave() {
  Q_ParametrosEDoc->SQL.SetText(kSqlParametrosEDoc);
}

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoAtiva() {
  TQuery* n = Nota();
  if (Texto(n, "CODIGO_MODELO_DOCUMENTO") != "55") return false;
  auto q = AbreQuery(kSqlConsultaChaveSefaz,
                     {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  return !q->IsEmpty() && ValorOuZero(q->FieldByName("CONSULTA")->Value()) > 0;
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
    ErroChaveAcessoSefaz = "N";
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
  if (!LblResultadoSefaz->Visible()) return;
  LblResultadoSefaz->Caption.clear();
  LblResultadoSefaz->Hide();
  LblResultadoSefaz->Font.Color = clWindowText;
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraConexaoXML() {
  Reabre(Q_ParametrosEDoc);
  auto nulo = [this](const char* campo) {
    return Vazio(Q_ParametrosEDoc) || Q_ParametrosEDoc->FieldByName(campo)->IsNull();
  };
  bool falta = false;
  for (const auto& [campo, mensagem] : std::initializer_list<std::pair<const char*, const char*>>{
           {"XML_HOST", "Atenção! Host não configurado!"},
           {"XML_PORTA", "Atenção! Porta não configurada!"},
           {"XML_GRUPO", "Atenção! Grupo não configurado!"},
           {"XML_USUARIO", "Atenção! Usuario não configurado!"},
           {"XML_SENHA", "Atenção! Senha não configurada!"}}) {
    if (!nulo(campo)) continue;
    LblResultadoSefaz->Color = clRed;
    LblResultadoSefaz->Caption = mensagem;
    falta = true;
  }
  if (nulo("EDOC_DELIMITADOR")) {
    LblResultadoSefaz->Color = clRed;
    LblResultadoSefaz->Caption = "Atenção! Delimitador não configurado!";
    falta = true;
  } else if (!falta) {
    LblResultadoSefaz->Color = clBtnFace;
    LblResultadoSefaz->Caption.clear();
  }
  const std::string cnpj =
      Vazio(Q_ParametrosEDoc) ? std::string() : Texto(Q_ParametrosEDoc, "CNPJ");
  if (falta) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);
  ServerURL =
      "http://" + Texto(Q_ParametrosEDoc, "XML_HOST") + ":" + Texto(Q_ParametrosEDoc, "XML_PORTA");
}

void TF_Nota_Entrada_Detalhe_Novo::SincronizaSefaz() {
  SBResultadoSefazOk->Hide();
  SBResultadoSefazErro->Hide();
  TimerSefaz->SetEnabled(false);
  LblResultadoSefaz->Show();
  ConfiguraConexaoXML();
  ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
  LblResultadoSefaz->Font.Color = clBlack;
  LblResultadoSefaz->Caption = "Enviando solicitação a Sefaz...(esse processo demora um pouco)";
  ScopeExit timer([this] { TimerSefaz->SetEnabled(true); });
  // The manager's login travels in its cookie only, through the system's one
  // client of the document manager: it is never shown or written anywhere.
  TManagerEdoc manager;
  manager.Configura(
      {"http", Texto(Q_ParametrosEDoc, "XML_HOST"), Texto(Q_ParametrosEDoc, "XML_PORTA"),
       Texto(Q_ParametrosEDoc, "XML_GRUPO"), Texto(Q_ParametrosEDoc, "XML_USUARIO"),
       Q_ParametrosEDoc->FieldByName("XML_SENHA")->AsString(), Texto(Q_ParametrosEDoc, "CNPJ"),
       Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString()});
  const std::string resposta =
      manager.Post("/ManagerAPIWeb/nfe/envia", {{"arquivo", "Documento=dfe"}});
  sincronizouSefaz = 1;
  const std::string d = Q_ParametrosEDoc->FieldByName("EDOC_DELIMITADOR")->AsString();
  auto mostra = [this](TColor cor, const std::string& texto) {
    LblResultadoSefaz->Caption.clear();
    Pausa();
    LblResultadoSefaz->Font.Color = cor;
    LblResultadoSefaz->Caption = texto;
  };
  if (resposta.find("138" + d) != std::string::npos) {
    mostra(clRed, "Existem mais documentos, por favor repita a operação.");
    ConsultaSituacaoSefaz();
  } else if (resposta.find("137" + d) != std::string::npos) {
    mostra(clBlue, "Sincronismo OK. Não existem mais documentos para sincronizar.");
    ConsultaSituacaoSefaz();
  } else if (resposta.find("656" + d) != std::string::npos) {
    mostra(clRed, "Consumo indevido, tente mais tarde.");
  } else {
    mostra(clRed, resposta.find("EXCEPTION") != std::string::npos
                      ? StringReplace(resposta, "EXCEPTION,EspdAPIWebAuthenticationException,", "",
                                      true, false)
                      : StringReplace(resposta, d, "\r\n", true, false));
    SBResultadoSefazErro->Show();
    SBResultadoSefazOk->Hide();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoSefaz() {
  TimerSefaz->SetEnabled(false);
  TCursorTemporario espera;
  ScopeExit timer([this] { TimerSefaz->SetEnabled(true); });
  TQuery* n = Nota();
  const std::string chave = Texto(n, "CHAVE_ACESSO_NFE");
  if (chave.empty()) return;
  ConfiguraConexaoXML();
  std::shared_ptr<ISDM> servico = GetISDM(false, "");
  TDateTime inicio, fim;
  if (!n->FieldByName("DATA_ENTRADA")->IsNull() && !n->FieldByName("DATA_EMISSAO")->IsNull()) {
    inicio = n->FieldByName("DATA_EMISSAO")->AsDateTime();
    fim = n->FieldByName("DATA_ENTRADA")->AsDateTime();
  } else {
    fim = n->FieldByName("DATA_ENTRADA")->AsDateTime();
    inicio = TDateTime(fim - 15);
  }
  // The key enters the service's condition by its digits alone.
  NFeStructArray documentos = servico->ConsultaNotasDestinadas(
      Texto(Q_ParametrosEDoc, "XML_GRUPO"), Texto(Q_ParametrosEDoc, "CNPJ"),
      FormatDateTime("dd/mm/yyyy", inicio), FormatDateTime("dd/mm/yyyy", fim), 50,
      " chave like '" + SomenteNumeros(chave) + "'");
  for (const auto& d : documentos) {
    if (Trim(d->chave) != chave) continue;
    if (d->situacao != "AUTORIZADA") {
      LblResultadoSefaz->Font.Color = clRed;
      LblResultadoSefaz->Caption = "Nota Cancelada na SEFAZ!";
      LblResultadoSefaz->Show();
      SBResultadoSefazErro->Show();
      SBResultadoSefazOk->Hide();
      ErroChaveAcessoSefaz = d->situacao;
      MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + d->situacao +
                     " na SEFAZ! Por favor, verifique!",
                 mtError, {mbOK});
    } else {
      LblResultadoSefaz->Hide();
      SBResultadoSefazErro->Hide();
      SBResultadoSefazOk->Show();
      ErroChaveAcessoSefaz = "N";
    }
  }
  if (!documentos.empty()) return;
  if (sincronizouSefaz != 0) {
    LblResultadoSefaz->Font.Color = clRed;
    LblResultadoSefaz->Caption = "Nota não localizada na SEFAZ! Tente a opção Sincronizar!";
    LblResultadoSefaz->Show();
    MessageDlg(
        "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\rPor favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! ",
        mtError, {mbOK});
    ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
    sincronizouSefaz = 0;
    return;
  }
  SincronizaSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  TQuery* n = Nota();
  const bool eletronico =
      ValorOuZero(BuscaValorCampo("VORTA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO",
                                  "ID_MODELO_DOCUMENTO_EFD",
                                  n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value())) == 1;
  const bool habilita = ValorOuZero(n->FieldByName("IMPRIME_NOTA")->Value()) == 0 && eletronico;
  DBEdit_ChaveAcessoNFe->SetEnabled(habilita);
  DBEdit_ChaveAcessoNFe->Color = habilita ? clWindow : clMenu;
}

std::string TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencial_nota_entrada) {
  return SituacaoNFeDaNotaEntrada(sequencial_nota_entrada);
}

}  // namespace vorta
