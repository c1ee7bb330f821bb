#include "edocs/lookups/U_SEFAZ.h"

#include "edocs/lookups/U_CEP.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

const char* const kSqlParametros = R"sql(
SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA
  FROM VORTA_FIS.EMPRESA E, VORTA_NFE.PARAMETROS P
 WHERE E.CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
   AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
)sql";

const char* const kSqlCache = R"sql(
SELECT XML FROM VORTA.CACHE_CADASTRO
 WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1
 ORDER BY DATA DESC
)sql";

const char* const kSqlLimpaCacheAntigo = R"sql(
DELETE FROM VORTA.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE) - 2
)sql";

const char* const kSqlLimpaCacheDocumento = R"sql(
DELETE FROM VORTA.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF
)sql";

const char* const kSqlInsereCache = R"sql(
INSERT INTO VORTA.CACHE_CADASTRO (CNPJ, UF, XML, DATA) VALUES (:CNPJ, :UF, :XML, SYSDATE)
)sql";

const char* const kSqlCidadeIBGE = R"sql(
SELECT DESCRICAO FROM VORTA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CMUN AND UF = :UF
)sql";

// The client's registration; the document may come as stored or as digits.
const char* const kSqlInscricaoCliente = R"sql(
SELECT VORTA.SO_NUMERO(INSCRICAO_ESTADUAL) IE FROM VORTA_FIN.CLIENTE
 WHERE CGC = :CNPJ OR CGC = :DIGITOS
)sql";

constexpr int kTempoLimiteSegundos = 12;

// Every occurrence of a plain-ASCII `trecho`, in any case, taken out; again
// while taking one out joins another. Cases are folded byte for byte, so
// positions in the folded copy are positions in the text whatever else it
// holds.
std::string RemoveSemCaixa(std::string texto, const std::string& trecho) {
  if (trecho.empty()) return texto;
  const std::string alvo = LowerCase(trecho);
  for (bool mudou = true; mudou;) {
    const std::string baixo = LowerCase(texto);
    std::string resto;
    size_t de = 0;
    for (size_t p; (p = baixo.find(alvo, de)) != std::string::npos; de = p + alvo.size())
      resto.append(texto, de, p - de);
    resto.append(texto, de, std::string::npos);
    mudou = resto.size() != texto.size();
    texto = std::move(resto);
  }
  return texto;
}

std::string HifenizaSEFAZ(const std::string& cep) {
  return cep.size() > 5 ? cep.substr(0, 5) + "-" + cep.substr(5) : cep;
}

// The city of a registry block: xMun, or the town registered for cMun when
// the registry leaves the name out.
std::string Cidade(const std::string& bloco, const std::string& xmlInteiro, const std::string& uf) {
  std::string cidade;
  if (TF_SEFAZ::FindString("<xMun>", xmlInteiro))
    cidade = DecodificaEntidadesHTML(TF_SEFAZ::GetValueTag("xMun", bloco));
  if ((cidade.empty() || cidade == "-") && TF_SEFAZ::FindString("<cMun>", xmlInteiro)) {
    const double cMun = StrToFloatDef(TF_SEFAZ::GetValueTag("cMun", bloco), 0);
    auto q = AbreQuery(kSqlCidadeIBGE, {{"CMUN", Variant(cMun)}, {"UF", Variant(uf)}});
    cidade = q->IsEmpty() ? "" : q->Fields(0)->AsString();
  }
  return cidade;
}

std::string Endereco(const std::string& bloco) {
  std::string e = DecodificaEntidadesHTML(TF_SEFAZ::GetValueTag("xLgr", bloco));
  const std::string complemento = TF_SEFAZ::GetValueTag("xCpl", bloco);
  if (!complemento.empty()) e += ", " + DecodificaEntidadesHTML(complemento);
  return e;
}

// A radio button's caption that shows the registry's or the postcode's
// address: its "&"s are the address's own, not an accelerator.
std::string EnderecoNaOpcao(const std::string& endereco) {
  return StringReplace(endereco, "&", "&&", true, false);
}

}  // namespace

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Consulta Cadastro";
  Height = 320;
  lblDocumento = make<TLabel>(this, "lblDocumento", this);
  lblNumeroDocumento = make<TLabel>(this, "lblNumeroDocumento", this);
  lblNumeroDocumento->ShowAccelChar = false;
  auto* lblUF = make<TLabel>(this, "lblUF", this);
  lblUF->Caption = "UF";
  cmbUF = make<TComboBox>(this, "cmbUF", this);
  lblUF->FocusControl = cmbUF;
  cmbUF->Style = csDropDownList;
  for (const char* uf :
       {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
    cmbUF->Items.Add(uf);
  // The state is chosen with the mouse; typed keys are discarded.
  cmbUF->OnKeyPress = [](TObject*, TChar& Key) { Key = 0; };
  cxButton1 = make<TButton>(this, "cxButton1", this);
  cxButton1->Caption = "&Prosseguir";
  cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
  LProgresso = make<TLabel>(this, "LProgresso", this);
  LProgresso->ShowAccelChar = false;  // the service's own answer, "&" and all
  Panel1 = make<TPanel>(this, "Panel1", this);
  Panel1->Height = 140;
  // The registry's name and postcode are shown as the registry gives them
  // ("CASA DE CARNES SAVASSI & FILHOS").
  L_nome = make<TLabel>(this, "L_nome", Panel1);
  L_nome->ShowAccelChar = false;
  R_endereco1 = make<TRadioButton>(this, "R_endereco1", Panel1);
  R_endereco2 = make<TRadioButton>(this, "R_endereco2", Panel1);
  L_cep = make<TLabel>(this, "L_cep", Panel1);
  L_cep->ShowAccelChar = false;
  b_confirmar = make<TButton>(this, "b_confirmar", this);
  b_confirmar->Caption = "C&onfirmar";
  b_confirmar->OnClick = [this](TObject* s) { b_confirmarClick(s); };
}

TF_SEFAZ::~TF_SEFAZ() = default;

void TF_SEFAZ::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  v_Height = Height;
  // The postcode dialog lives as long as this form (owned by it, so it
  // goes when the form goes).
  _F_CEP = make<TF_CEP>(this, "F_CEP");
}

void TF_SEFAZ::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  lblDocumento->Caption = NomeDocumento();
  lblNumeroDocumento->Caption = _Documento;
  Panel1->SetVisible(false);
  Height = v_Height - Panel1->Height;
  b_confirmar->SetEnabled(false);
}

std::string TF_SEFAZ::NomeDocumento() const {
  switch (_TipoDocumento) {
    case TTipoDocumentoConsulta::tdIE:
      return "IE";
    case TTipoDocumentoConsulta::tdCPF:
      return "CPF";
    default:
      return "CNPJ";
  }
}

void TF_SEFAZ::Inicializa(double CodigoEmpresa) {
  _CodigoEmpresa = CodigoEmpresa;
  XMLCadastro = TXMLCadastro{};
  _Resultado = -1;
}

bool TF_SEFAZ::FindString(const std::string& sSubString, const std::string& sString) {
  return sString.find(sSubString) != std::string::npos;
}

std::string TF_SEFAZ::GetValueTag(const std::string& sTag, const std::string& sXML) {
  const std::string abre = "<" + sTag + ">", fecha = "</" + sTag + ">";
  const size_t i = sXML.find(abre), f = sXML.find(fecha);
  if (i == std::string::npos || f == std::string::npos || f < i + abre.size()) return {};
  return sXML.substr(i + abre.size(), f - i - abre.size());
}

void TF_SEFAZ::Progresso(const std::string& texto) {
  LProgresso->Caption = texto;
  Application().ProcessMessages();
}

void TF_SEFAZ::ConsultaCadastroXML(const std::string& documento, const std::string& uf,
                                   TXMLCadastro& cadastro) {
  auto falha = [&cadastro](const std::string& motivo) {
    cadastro.SituacaoCadastro.clear();
    cadastro.SituacaoRetorno.clear();
    cadastro.MotivoRetorno = motivo;
  };
  auto p = AbreQuery(kSqlParametros);
  if (p->IsEmpty()) return falha("Parametros NFE não configurado para a empresa");
  const std::string cnpjEmpresa = p->FieldByName("CGC")->AsString();
  const std::string host = Trim(p->FieldByName("EDOC_HOST")->AsString());
  const std::string porta = FloatToStr(p->FieldByName("EDOC_PORTA")->AsFloat());
  const std::string grupo = p->FieldByName("EDOC_GRUPO")->AsString();
  std::string base = host + ":" + porta;
  if (LowerCase(host).rfind("http", 0) != 0) base = "http://" + base;

  std::string xml;
  auto cache = AbreQuery(kSqlCache, {{"CNPJ", Variant(documento)}, {"UF", Variant(uf)}});
  if (!cache->IsEmpty() && !GetValueTag("cStat", cache->Fields(0)->AsString()).empty())
    xml = cache->Fields(0)->AsString();

  if (xml.empty()) {
    HttpRequest req;
    req.Method = "GET";
    req.Url = base + "/ManagerAPIWeb/nfe/conscad?grupo=" + CodificaURL(grupo) +
              "&cnpj=" + CodificaURL(cnpjEmpresa) + "&CNPJConsCad=" + CodificaURL(documento) +
              "&UF=" + CodificaURL(uf);
    const std::string credenciais = Utf8ToCp1252(p->FieldByName("EDOC_USUARIO")->AsString() + ":" +
                                                 p->FieldByName("EDOC_SENHA")->AsString());
    req.Headers = {{"encode", "true"},
                   {"cnpj", cnpjEmpresa},
                   {"grupo", grupo},
                   {"Authorization", "Basic " + CodificaBase64(credenciais)}};
    req.TimeoutSeconds = kTempoLimiteSegundos;
    try {
      HttpResponse r = HttpSend(req);
      if (r.Status == 401 || r.Status == 403)
        return falha("Falha de autenticação no Manager eDoc (HTTP " + std::to_string(r.Status) +
                     ")");
      xml = r.Body;
    } catch (const std::exception& e) {
      return falha(e.what());
    }
    if (Utf8ToUtf16(xml).size() <= 4000 && !GetValueTag("cStat", xml).empty()) {
      NaTransacao(*DataModule_Library->Database1, [&] {
        ExecutaSQL(kSqlLimpaCacheAntigo);
        ExecutaSQL(kSqlLimpaCacheDocumento, {{"CNPJ", Variant(documento)}, {"UF", Variant(uf)}});
        ExecutaSQL(kSqlInsereCache,
                   {{"CNPJ", Variant(documento)}, {"UF", Variant(uf)}, {"XML", Variant(xml)}});
      });
    }
  }

  cadastro.XML = xml;
  if (!FindString("EXCEPTION", xml) && !FindString("EspdManNFeException", xml)) {
    const std::string infCad = GetValueTag("infCad", xml);
    cadastro.SituacaoCadastro = GetValueTag("cSit", infCad);
    cadastro.SituacaoRetorno = GetValueTag("cStat", xml);
    cadastro.MotivoRetorno = GetValueTag("xMotivo", xml);
    cadastro.Nome = DecodificaEntidadesHTML(GetValueTag("xNome", infCad));
    cadastro.Fantasia = DecodificaEntidadesHTML(GetValueTag("xFant", infCad));
    cadastro.Endereco = Endereco(infCad);
    cadastro.Bairro = DecodificaEntidadesHTML(GetValueTag("xBairro", infCad));
    cadastro.CNPJ = GetValueTag("CNPJ", infCad);
    cadastro.IE = GetValueTag("IE", infCad);
    cadastro.Numero = GetValueTag("nro", infCad);
    cadastro.UF = GetValueTag("UF", infCad);
    cadastro.RegimeApuracao = GetValueTag("xRegApur", infCad);
    cadastro.CNAE = GetValueTag("CNAE", infCad);
    cadastro.CEP = SomenteNumeros(GetValueTag("CEP", infCad));
    cadastro.Cidade = Cidade(infCad, xml, cadastro.UF);
  } else {
    std::string motivo = xml;
    for (const char* t : {"EspdManNFeException", "EXCEPTION", "|", ";"})
      motivo = RemoveSemCaixa(motivo, t);
    falha(motivo);
  }
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF) {
  Progresso("Incializando variáveis de ambiente");
  Inicializa(CodigoEmpresa);
  _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  _Documento = CNPJ;
  Progresso("Manager eDoc Consultando Sefaz");
  TXMLCadastro resposta;
  try {
    ConsultaCadastroXML(CNPJ, UF, resposta);
    XMLCadastro.XML = resposta.XML;
    XMLCadastro.SituacaoRetorno = resposta.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = resposta.MotivoRetorno;
    Progresso("Analisando retorno");
    Progresso("Retorno: " + XMLCadastro.SituacaoRetorno + " - " + XMLCadastro.MotivoRetorno);
  } catch (const std::exception&) {
    XMLCadastro.SituacaoRetorno.clear();
    Progresso("Conexão com eDoc falhou");
  }

  int resultado = -1;
  if (XMLCadastro.SituacaoRetorno == "111") {
    const std::string xml = XMLCadastro.XML;
    XMLCadastro = resposta;
    XMLCadastro.XML = xml;
    XMLCadastro.CEP = HifenizaSEFAZ(XMLCadastro.CEP);
    ExibeCadastro();
    resultado = XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
  } else if (XMLCadastro.SituacaoRetorno == "112") {
    // Several registrations: the client's own, else the first enabled one,
    // else the last.
    auto cliente = AbreQuery(kSqlInscricaoCliente,
                             {{"CNPJ", Variant(CNPJ)}, {"DIGITOS", Variant(SomenteNumeros(CNPJ))}});
    const std::string ieCliente = cliente->IsEmpty() ? "" : cliente->Fields(0)->AsString();
    const std::string& xml = XMLCadastro.XML;
    for (size_t de = xml.find("<infCad>"); de != std::string::npos;
         de = xml.find("<infCad>", de + 1)) {
      const size_t ate = xml.find("</infCad>", de);
      if (ate == std::string::npos) break;
      const std::string bloco = xml.substr(de, ate - de + 9);
      XMLCadastro.SituacaoCadastro = GetValueTag("cSit", bloco);
      XMLCadastro.Nome = DecodificaEntidadesHTML(GetValueTag("xNome", bloco));
      XMLCadastro.Fantasia = DecodificaEntidadesHTML(GetValueTag("xFant", bloco));
      XMLCadastro.CNPJ = GetValueTag("CNPJ", bloco);
      XMLCadastro.IE = GetValueTag("IE", bloco);
      XMLCadastro.RegimeApuracao = GetValueTag("xRegApur", bloco);
      XMLCadastro.CNAE = GetValueTag("CNAE", bloco);
      XMLCadastro.UF = GetValueTag("UF", bloco);
      if (FindString("<ender>", bloco)) {
        XMLCadastro.Endereco = Endereco(bloco);
        XMLCadastro.Numero = GetValueTag("nro", bloco);
        XMLCadastro.Bairro = DecodificaEntidadesHTML(GetValueTag("xBairro", bloco));
        XMLCadastro.Cidade = Cidade(bloco, xml, XMLCadastro.UF);
        XMLCadastro.CEP = HifenizaSEFAZ(GetValueTag("CEP", bloco));
        ExibeCadastro();
      }
      resultado = XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
      if (XMLCadastro.IE == ieCliente || XMLCadastro.SituacaoCadastro == "1") break;
    }
  }
  return resultado;
}

void TF_SEFAZ::ExibeCadastro() {
  L_nome->Caption = XMLCadastro.Nome;
  R_endereco1->Caption =
      EnderecoNaOpcao(XMLCadastro.Endereco + " " + XMLCadastro.Numero + " " + XMLCadastro.Bairro +
                      " " + XMLCadastro.Cidade + "-" + XMLCadastro.UF);
  L_cep->Caption = XMLCadastro.CEP;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ) {
  _CodigoEmpresa = CodigoEmpresa;
  _Documento = CNPJ;
  _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  ShowModal();
  return _Resultado;
}

void TF_SEFAZ::cxButton1Click(TObject*) {
  _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
  if (_Resultado < 2 && !XMLCadastro.CEP.empty()) {
    Progresso("Validando CEP...");
    switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
      case -1:
        Progresso("CEP não encontrado!");
        R_endereco2->Caption = "CEP não encontrado!";
        R_endereco2->SetEnabled(false);
        _Resultado = 3;
        break;
      case 0: {
        const TDadosCEP& d = _F_CEP->Dados;
        Progresso("Escolha o endereço e clique em \"Confirmar\".");
        R_endereco2->Caption =
            EnderecoNaOpcao(d.Endereco + " " + d.Bairro + " " + d.Municipio + "-" + d.UF);
        R_endereco2->SetEnabled(true);
        _Resultado = 0;
        break;
      }
      default:
        Progresso(
            "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.");
        _Resultado = 9;
    }
  }
  if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
    Height = v_Height;
    Panel1->SetVisible(true);
    R_endereco1->SetChecked(true);
    b_confirmar->SetEnabled(true);
    return;
  }
  // The query emptied the taxpayer: an earlier answer left on screen would
  // be confirmed as this one and hand back nothing.
  Panel1->SetVisible(false);
  Height = v_Height - Panel1->Height;
  b_confirmar->SetEnabled(false);
  if (MessageDlg("Deseja efetuar nova consulta?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
    cmbUF->SetFocus();
    return;
  }
  SetModalResult(mrCancel);
}

void TF_SEFAZ::b_confirmarClick(TObject*) {
  if (R_endereco2->Checked()) {
    const TDadosCEP& d = _F_CEP->Dados;
    XMLCadastro.Endereco = d.Endereco;
    XMLCadastro.Bairro = d.Bairro;
    XMLCadastro.Cidade = d.Municipio;
    XMLCadastro.UF = d.UF;
    XMLCadastro.Numero.clear();
  }
  SetModalResult(mrOk);
}

void ExecutaConsultaNovoCNPJ() {
  std::string cnpj;
  if (!InputQuery("Consulta Cadastro", "CNPJ", cnpj) || SomenteNumeros(cnpj).empty()) return;
  auto* sefaz = make<TF_SEFAZ>(ShellApplication(), "F_SEFAZ");
  ScopeExit libera([sefaz] { sefaz->Free(); });
  sefaz->ConsultaNovoCNPJ(EmpresaAtual().AsFloat(), SomenteNumeros(cnpj));
  if (sefaz->ModalResult() != mrOk) return;
  const TXMLCadastro& c = sefaz->XMLCadastro;
  MessageDlg(c.Nome + "\r" + Trim(c.Endereco + " " + c.Numero) + " " + c.Bairro + " " + c.Cidade +
                 "-" + c.UF + "\r" + c.CEP,
             mtInformation, {mbOK});
}

}  // namespace vorta
