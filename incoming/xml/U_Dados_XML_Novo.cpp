/*
 * Lets the user pick a supplier document, checks it and hands it to the mapping form of its
 * layout. ImportaXML loads the company's settings into members and then shows the dialog, so the
 * import handlers rely on it having run first. B_ImportaClick is where the paths divide: an NF-e
 * key goes through importaNFe, which downloads, checks and binds the document, while a CT-e text
 * read from disk goes straight to inicializaDePara. Both fill a TDocumentoXMLImportado and end in
 * AbreMapeamento, which looks the form up in a registry filled through RegistraMapeamento. In
 * folder mode the import also leaves the file's name, paths and text in members, from which
 * moverXML later makes the backup.
 */
#include "incoming/xml/U_Dados_XML_Novo.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "frame/BotoesToolBar.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "frame/TelaIndisponivel.h"
#include "incoming/xml/DocumentoFiscalXML.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// A plain pointer that owns nothing; the destructor clears it when it still points to the form
// being destroyed.
TF_Dados_XML_Novo* F_Dados_XML_Novo = nullptr;

namespace {

// Both conditions are inner joins, so a company without a PARAMETROS row yields no row at all,
// which ImportaXML treats as every setting missing.
constexpr const char* kParametrosEDoc = R"sql(
SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, VORTA.SO_NUMERO(E.CGC) CNPJ,
       P.IDENTIFICACAO_AMBIENTE_NFE
  FROM VORTA_NFE.PARAMETROS P, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :codigo_empresa
)sql";

constexpr const char* kConsultaNota = R"sql(
SELECT *
  FROM VORTA_MAT.NOTA_ENTRADA
 WHERE CODIGO_EMPRESA = :codigo_empresa
   AND CHAVE_ACESSO_NFE = :chave_acesso
)sql";

constexpr const char* kCNPJDestinatario = R"sql(
SELECT CGC
  FROM VORTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

constexpr const char* kUFEmpresa = R"sql(
SELECT UF
  FROM VORTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

// Several register entries may share a CNPJ: the note goes to the same one
// on every import.
constexpr const char* kFornecedor = R"sql(
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.ENTIDADE E
 WHERE F.ID_ENTIDADE = E.ID_ENTIDADE
   AND E.CPF_CNPJ = :CGC
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

// Holds two values, "caminho" and "caminhoBackup", written by salvarRegistro and read back by
// carregarRegistro.
constexpr const char* kChaveRegistro = R"(Software\Corvella\preferencias\NotaEntradaImportacaoXML)";

// Used twice by verificaErroRetorno, as the text of the dialog and as the message of the exception
// it raises.
constexpr const char* kNaoEncontrada =
    "Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1) Integridade do XML ( Pode estar corrompido).\r\n2) Está salvo em formato ANSI.\r\nCaso afirmativo siga os seguintes passos:\r\n1) Descarte o XML enviado pelo fornecedor.\r\n2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o Certificado Digital.\r\n3) Salve em formato ANSI.\r\n4) Importe novamente na pasta do edoc.\r\n5) Tente novamente.";

// The mapping forms of the three layout generations.
constexpr const char* kFormPrimeiro = "TF_Nota_Entrada_DE_PARA_Produtos";
// These names are the lookup keys of AbreMapeamento, so a form must register under exactly the
// same text to be found.
constexpr const char* kFormV2 = "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
constexpr const char* kFormV3 = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

// Adds the extension when the name has none: "nota" becomes "nota.xml", while "nota.txt" stays as
// it is. Calling it again on its own result changes nothing, which lets several handlers apply it
// to the same edit.
std::string ComExtensao(const std::string& nome) {
  return ExtractFileExt(nome).empty() ? nome + ".xml" : nome;
}

}  // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Dados XML";
  Width = 520;
  Height = 250;
  // The form sees keys before the focused control does, so the shortcut in FormKeyDown works while
  // the user is in an edit.
  KeyPreview = true;
  B_Importa = BotaoToolBar(this, ToolBar1, "B_Importa", "&Importa", "Importar arquivo");
  B_Importa->OnClick = [this](TObject* s) { B_ImportaClick(s); };
  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Importar1 = ItemMenu(this, PopupMenu1, "Importar1", "Importa", "",
                       [this](TObject* s) { B_ImportaClick(s); });

  RGPTIPO = make<TRadioGroup>(this, "RGPTIPO", this);
  RGPTIPO->Caption = "Tipo Documento";
  RGPTIPO->Columns = 2;
  RGPTIPO->Items.SetText("NFe\nCTe");
  // The index is set before OnClick is assigned, here and for the second group. The handlers touch
  // labels, edits and buttons that are created further down and are still null at this point.
  RGPTIPO->SetItemIndex(0);
  RGPTIPO->OnClick = [this](TObject* s) { rdgTipoDocumentoClick(s); };
  RGTipoImportacao = make<TRadioGroup>(this, "RGTipoImportacao", this);
  RGTipoImportacao->Caption = "Tipo Importação";
  RGTipoImportacao->Columns = 2;
  RGTipoImportacao->Items.SetText("Arquivo\nPasta");
  RGTipoImportacao->SetItemIndex(0);
  RGTipoImportacao->SetEnabled(false);
  RGTipoImportacao->OnClick = [this](TObject* s) { RGTipoImportacaoClick(s); };

  auto rotulo = [this](const char* nome, const char* caption, bool visivel) {
    auto* l = make<TLabel>(this, nome, this);
    l->Caption = caption;
    l->SetVisible(visivel);
    return l;
  };
  // An edit starts with room for the 44 characters of an access key; the backup path gets 0, which
  // stands for no limit. The handlers of the two radio groups later change the limit of
  // edt_ChaveAcesso, because that edit holds a key, a file or a folder depending on the mode.
  auto edit = [this](const char* nome, bool visivel) {
    auto* e = make<TEdit>(this, nome, this);
    e->MaxLength = std::string_view(nome) == "edtCaminhoBackup" ? 0 : 44;
    e->SetVisible(visivel);
    return e;
  };
  // The click handlers are virtual, and a call through a member pointer still dispatches
  // virtually, so a derived dialog's override is the one that runs. The buttons start hidden
  // because the form opens in NF-e mode.
  auto botao = [this](const char* nome, void (TF_Dados_XML_Novo::*clique)(TObject*)) {
    auto* b = make<TButton>(this, nome, this);
    b->SetVisible(false);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    return b;
  };
  lblComando = rotulo("lblComando", "Chave de Acesso", true);
  edt_ChaveAcesso = edit("edt_ChaveAcesso", true);
  edt_ChaveAcesso->OnExit = [this](TObject* s) { edt_ChaveAcessoExit(s); };
  edt_ChaveAcesso->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_ChaveAcessoKeyDown(s, k, sh);
  };
  b_arquivo = botao("b_arquivo", &TF_Dados_XML_Novo::b_arquivoClick);
  btnImportacaoPasta = botao("btnImportacaoPasta", &TF_Dados_XML_Novo::btnImportacaoPastaClick);
  lblCaminhoBackup = rotulo("lblCaminhoBackup", "Mover para", false);
  edtCaminhoBackup = edit("edtCaminhoBackup", false);
  edtCaminhoBackup->OnExit = [this](TObject* s) { edtCaminhoBackupExit(s); };
  edtCaminhoBackup->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtCaminhoBackupKeyDown(s, k, sh);
  };
  btnCaminhoBackup = botao("btnCaminhoBackup", &TF_Dados_XML_Novo::btnCaminhoBackupClick);
  lblChaveAcesso = rotulo("lblChaveAcesso", "Chave de Acesso", false);
  edtChaveAcesso = edit("edtChaveAcesso", false);
  // Shares the key handler of the main edit, so F3 acts the same from either one.
  edtChaveAcesso->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_ChaveAcessoKeyDown(s, k, sh);
  };

  OpenDialog1 = make<TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->Filter = "xml|*.xml";
  // One picker serves both the source and the backup folder; each click handler sets InitialDir
  // before Execute, so the folder of the other use does not carry over.
  SelecionaPasta = make<TOpenDialog>(this, "SelecionaPasta");
  SelecionaPasta->Title = "Selecione uma pasta";

  Q_ParametrosEDoc = QueryDaTela(this, "Q_ParametrosEDoc", kParametrosEDoc);
  Q_ConsultaNota = QueryDaTela(this, "Q_ConsultaNota", kConsultaNota);
  Q_CNPJDestinatario = QueryDaTela(this, "Q_CNPJDestinatario", kCNPJDestinatario);
}

// The global is cleared just when it refers to this instance, so destroying a second dialog does
// not lose the pointer to the first.
TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
  if (F_Dados_XML_Novo == this) F_Dados_XML_Novo = nullptr;
}

void TF_Dados_XML_Novo::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  edt_ChaveAcesso->Clear();
  edtCaminhoBackup->Clear();
  edtChaveAcesso->Clear();
}

// Developer mode does not survive from one showing to the next: both the flag and the caption that
// announces it are reset here.
void TF_Dados_XML_Novo::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  if (edt_ChaveAcesso->CanFocus()) SetActiveControl(edt_ChaveAcesso);
  vAtivaModoDesenvolvedor = false;
  Caption = "Dados XML";
}

// Ctrl+Shift+M toggles developer mode, in which BaixaNFe reads a local file instead of asking the
// manager. The caption changes with the flag so that the user can see which source is in use.
void TF_Dados_XML_Novo::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form5::FormKeyDown(Sender, Key, Shift);
  if (Key == 'M' && (Shift & ssCtrl) && (Shift & ssShift)) {
    vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
    Caption = vAtivaModoDesenvolvedor ? "Dados XML - Modo Desenvolvedor Ativado" : "Dados XML";
  }
}

// The order matters: the settings are checked and copied to members before ShowModal, which does
// not return until the dialog closes. Q_ParametrosEDoc stays open because importaNFe reads the
// environment from it later.
void TF_Dados_XML_Novo::ImportaXML(TObject*, const Variant& CodigoEmpresa) {
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("codigo_empresa").SetValue(CodigoEmpresa);
  Q_ParametrosEDoc->Open();
  codEmpresa = CodigoEmpresa;
  // Gives Null for every name when the query found no row, so an unconfigured company fails the
  // checks below with the host message instead of reading a field of an empty result.
  auto campo = [this](const char* nome) -> Variant {
    return Q_ParametrosEDoc->IsEmpty() ? Variant::Null()
                                       : Q_ParametrosEDoc->FieldByName(nome)->Value();
  };
  // The array order decides which message appears: with both port and password missing, the port
  // is reported.
  const std::pair<const char*, const char*> exigidos[] = {
      {"XML_HOST", "Atenção! Host não configurado!"},
      {"XML_PORTA", "Atenção! Porta não configurada!"},
      {"XML_GRUPO", "Atenção! Grupo não configurado!"},
      {"XML_USUARIO", "Atenção! Usuario não configurado!"},
      {"XML_SENHA", "Atenção! Senha não configurada!"},
      {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (auto [nome, mensagem] : exigidos)
    if (campo(nome).IsNull()) throw Exception(mensagem);
  delimitador = campo("EDOC_DELIMITADOR").AsString();
  const std::string host = Trim(campo("XML_HOST").AsString());
  const std::string porta = FloatToStr(campo("XML_PORTA").AsFloat());
  // The scheme is added when the host does not start with "http" in any letter case, and the port
  // always follows. A host "servidor" with port 8080 thus gets the prefix and ":8080", while one
  // already beginning with "https" keeps its own scheme.
  ServerURL = (LowerCase(host.substr(0, 4)) == "http" ? host : "http://" + host) + ":" + porta;
  grupo_ = campo("XML_GRUPO").AsString();
  usuario_ = campo("XML_USUARIO").AsString();
  senha_ = campo("XML_SENHA").AsString();
  cnpjEmpresa_ = campo("CNPJ").AsString();
  RGPTIPO->SetItemIndex(0);
  ShowModal();
}

// Both groups must be tested: going back to NF-e disables the import-type group but leaves its
// index, so "Pasta" may still be selected there while an NF-e is being imported.
bool TF_Dados_XML_Novo::modoPasta() const {
  return RGPTIPO->ItemIndex() == 1 && RGTipoImportacao->ItemIndex() == 1;
}

// Lays the dialog out for NF-e or for a single CT-e file and passes folder mode on to
// RGTipoImportacaoClick. The two handlers call each other under opposite conditions: this one when
// modoPasta would be true, the other when it is false. Changing one test without the other could
// make them recurse without end.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(TObject*) {
  const bool cte = RGPTIPO->ItemIndex() == 1;
  RGTipoImportacao->SetEnabled(cte);
  if (cte && RGTipoImportacao->ItemIndex() == 1) {
    RGTipoImportacaoClick(RGTipoImportacao);
    return;
  }
  lblComando->Caption = cte ? "Arquivo XML" : "Chave de Acesso";
  // The key has 44 digits; a file's path may be longer.
  edt_ChaveAcesso->MaxLength = cte ? 0 : 44;
  b_arquivo->SetVisible(cte);
  for (TControl* c :
       std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                        edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta})
    c->SetVisible(false);
  // What was typed means something else in the new mode, a key instead of a path or the reverse,
  // so it is not carried over.
  edt_ChaveAcesso->Clear();
  edtChaveAcesso->Clear();
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick(TObject* Sender) {
  if (!modoPasta()) {
    rdgTipoDocumentoClick(Sender);
    return;
  }
  lblComando->Caption = "Caminho";
  edt_ChaveAcesso->MaxLength = 0;
  b_arquivo->SetVisible(false);
  for (TControl* c :
       std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                        edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta})
    c->SetVisible(true);
  // Folder mode starts from the last folders used; the key is cleared because it names one
  // document.
  edt_ChaveAcesso->SetText(carregarRegistro("caminho"));
  edtCaminhoBackup->SetText(carregarRegistro("caminhoBackup"));
  edtChaveAcesso->Clear();
}

void TF_Dados_XML_Novo::b_arquivoClick(TObject*) {
  if (!OpenDialog1->Execute()) return;
  if (!modoPasta()) edt_ChaveAcesso->SetText(ComExtensao(OpenDialog1->FileName));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(TObject*) {
  SelecionaPasta->InitialDir = carregarRegistro("caminho");
  if (!SelecionaPasta->Execute()) return;
  edt_ChaveAcesso->SetText(SelecionaPasta->FileName);
  // Saved at once, without waiting for the edit's OnExit, so the choice is remembered even if the
  // user never enters the edit.
  salvarRegistro(SelecionaPasta->FileName, "caminho");
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(TObject*) {
  SelecionaPasta->InitialDir = carregarRegistro("caminhoBackup");
  if (!SelecionaPasta->Execute()) return;
  edtCaminhoBackup->SetText(SelecionaPasta->FileName);
  salvarRegistro(SelecionaPasta->FileName, "caminhoBackup");
}

// Remembers the path for CT-e imports; a typed NF-e key is never stored. In file mode the
// extension is completed first, while a folder path must stay as typed.
void TF_Dados_XML_Novo::edt_ChaveAcessoExit(TObject*) {
  if (RGPTIPO->ItemIndex() != 1 || edt_ChaveAcesso->Text().empty()) return;
  if (!modoPasta()) edt_ChaveAcesso->SetText(ComExtensao(edt_ChaveAcesso->Text()));
  salvarRegistro(edt_ChaveAcesso->Text(), "caminho");
}

// F3 stands for the file button and works just while that button is visible, which is CT-e file
// mode; in the other modes the key does nothing here.
void TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_arquivo->Visible()) b_arquivo->Click();
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(TObject*) {
  if (RGPTIPO->ItemIndex() == 1 && !edtCaminhoBackup->Text().empty())
    salvarRegistro(edtCaminhoBackup->Text(), "caminhoBackup");
}

void TF_Dados_XML_Novo::edtCaminhoBackupKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnCaminhoBackup->Visible()) btnCaminhoBackup->Click();
}

void TF_Dados_XML_Novo::salvarRegistro(const std::string& dir, const std::string& campo) {
  KeyStore().WriteString(kChaveRegistro, campo, dir);
}

std::string TF_Dados_XML_Novo::carregarRegistro(const std::string& campo) {
  try {
    return KeyStore().ReadString(kChaveRegistro, campo);
  } catch (const Exception&) {
    return {};  // an unreadable preference only leaves the edit empty
  }
}

// Validates the fields of the current mode, then runs the matching import. The steps after each
// Recusa count on it not returning: they use the values it has just refused without testing them
// again.
void TF_Dados_XML_Novo::B_ImportaClick(TObject*) {
  const bool cte = RGPTIPO->ItemIndex() == 1;
  const bool pasta = modoPasta();
  if (Trim(edt_ChaveAcesso->Text()).empty())
    Recusa(!cte    ? "É necessário informar uma chave de acesso! Por favor Verifique!"
           : pasta ? "É necessário informar o caminho! Por favor Verifique!"
                   : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!",
           mtWarning, edt_ChaveAcesso);
  if (pasta) {
    if (Trim(edtCaminhoBackup->Text()).empty())
      Recusa("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!",
             mtWarning, edtCaminhoBackup);
    if (Trim(edtChaveAcesso->Text()).empty())
      Recusa("É necessário informar a chave a ser localizada! Por favor Verifique!", mtWarning,
             edtChaveAcesso);
    if (edtChaveAcesso->Text().size() != 44)
      Recusa("Informe uma chave válida! Por favor Verifique!", mtWarning, edtChaveAcesso);

    // The folder's XML files whose names hold the key, in name order: the
    // last one read is the document.
    namespace fs = std::filesystem;
    const std::string pastaXML = edt_ChaveAcesso->Text();
    const std::string chave = edtChaveAcesso->Text();
    std::vector<std::string> nomes;
    std::error_code erro;
    // The error_code forms do not throw for a folder that is missing or cannot be listed. The loop
    // then ends with the names found so far, and with none the user gets the "não encontrado"
    // message below.
    for (fs::directory_iterator it(pastaXML, erro), fim; !erro && it != fim; it.increment(erro)) {
      const std::string nome = it->path().filename().string();
      if (UpperCase(ExtractFileExt(nome)) == ".XML" && nome.find(chave) != std::string::npos &&
          it->is_regular_file())
        nomes.push_back(nome);
    }
    // A directory iterator gives no guaranteed order, so without the sort the chosen file could
    // differ between runs. If "a" and "b" are prefixes of two names holding the same key, the "b"
    // file is read last and wins.
    std::sort(nomes.begin(), nomes.end());
    std::string lido;
    for (const std::string& nome : nomes) {
      sXML = ReadFileText(PathInside(pastaXML, nome, true));
      lido = nome;
    }
    if (lido.empty()) Recusa("Arquivo xml não encontrado!", mtWarning);
    // The backup folder is created before the mapping form opens, so it exists by the time
    // moverXML writes into it.
    ForceDirectories(edtCaminhoBackup->Text());
    // These three members and sXML must be set before inicializaDePara, because the mapping form
    // opened from there calls moverXML, which reads them.
    CaminhoChaveAcesso = pastaXML;
    CaminhoChaveAcessoBackup = edtCaminhoBackup->Text();
    ArquivoChaveAcesso = lido;
    inicializaDePara(sXML, "CTE");
  } else if (cte) {
    // Repeated here because the import can be started before the edit's exit handler has run.
    edt_ChaveAcesso->SetText(ComExtensao(edt_ChaveAcesso->Text()));
    if (!FileExists(edt_ChaveAcesso->Text())) {
      MessageDlg("Arquivo Inexistente !", mtError, {mbOK});
      FocaControle(edt_ChaveAcesso);
      Abort();
    }
    // EAbort is caught first and passed on silently, since it marks a stop the user has already
    // been told about. Other exceptions get a message box with their text and are then raised
    // again, so the caller still sees the failure. The NF-e branch below does the same.
    try {
      inicializaDePara(ReadFileText(edt_ChaveAcesso->Text()), "CTE");
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      Application().MessageBox(e.Message(), "Erro ao Recuperar XML do Cte! ", MB_ICONERROR);
      throw;
    }
  } else {
    try {
      importaNFe(Trim(edt_ChaveAcesso->Text()));
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      Application().MessageBox(e.Message(), "Erro ao importar XML", MB_ICONERROR);
      throw;
    }
  }
  if (edt_ChaveAcesso->CanFocus()) SetActiveControl(edt_ChaveAcesso);
}

// Fetches the raw text from one of two sources. In developer mode the key is taken as a file name,
// with ".xml" added when it has no extension, and neither the server nor the credentials are used.
std::string TF_Dados_XML_Novo::BaixaNFe(const std::string& chave) {
  std::string texto;
  if (vAtivaModoDesenvolvedor) {
    texto = ReadFileText(ComExtensao(chave));
  } else {
    HttpRequest req;
    // The values go through CodificaURL because a group name may hold characters, such as a space
    // or "&", that would otherwise break the query string.
    req.Url = ServerURL + "/ManagerAPIWeb/nfe/xml?ChaveNota=" + CodificaURL(chave) +
              "&encode=true&grupo=" + CodificaURL(grupo_) + "&cnpj=" + CodificaURL(cnpjEmpresa_);
    // The basic credentials are "user:password" in Base64, converted to code page 1252 first. The
    // conversion changes the bytes of accented letters: "ç" goes out as one byte rather than the
    // two of UTF-8, so dropping it would alter such passwords.
    req.Headers = {
        {"encode", "true"},
        {"cnpj", cnpjEmpresa_},
        {"grupo", grupo_},
        {"Authorization", "Basic " + CodificaBase64(Utf8ToCp1252(usuario_ + ":" + senha_))}};
    HttpResponse r = HttpSend(req);
    // Integer division keeps the class of the status: 200 and 204 give 2 and pass, 404 gives 4 and
    // raises. The message carries the status alone, not the address or the credentials.
    if (r.Status / 100 != 2)
      throw Exception("O gerenciador de documentos respondeu HTTP " + std::to_string(r.Status) +
                      " ao pedir o XML da nota.");
    texto = r.Body;
  }
  texto.erase(std::remove(texto.begin(), texto.end(), '|'), texto.end());
  return texto;
}

// Works from the cheapest refusal to the last step: error answer, layout version, binding,
// duplicate note, recipient, supplier, and then the mapping form. Each check ends the import by an
// exception or an abort, so the form opens on a document that passed them all.
void TF_Dados_XML_Novo::importaNFe(const std::string& chave) {
  std::string texto = BaixaNFe(chave);
  verificaErroRetorno(texto);

  const std::string versao = retornaVersao(texto, "NFE");
  // Each accepted version has its own form; any other leaves a null pointer, which is refused
  // before the text is bound.
  const char* formulario = versao == "2.00"   ? kFormPrimeiro
                           : versao == "3.10" ? kFormV2
                           : versao == "4.00" ? kFormV3
                                              : nullptr;
  if (!formulario)
    Recusa(
        "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!",
        mtWarning);
  TNFeXML nfe = LeNFeXML(texto);
  TDocumentoXMLImportado doc;
  doc.Especie = "NFE";
  doc.Versao = nfe.Versao;
  doc.Texto = texto;
  doc.ChaveAcesso = chave;
  doc.CodigoEmpresa = codEmpresa;
  doc.UfEmpresa = UfDaEmpresa();
  doc.CNPJEmitente = nfe.emit.Documento();
  doc.CNPJDestinatario = nfe.dest.Documento();
  CNPJDestinatario = doc.CNPJDestinatario;

  // Searches by company and key together, so the same key entered under another company does not
  // block the import.
  auto nota = AbreQuery(kConsultaNota, {{"codigo_empresa", codEmpresa}, {"chave_acesso", chave}});
  if (!nota->IsEmpty()) {
    MessageDlg(
        "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"
        "Documento: " +
            nota->FieldByName("NOTA_ENTRADA")->AsString() +
            "\r\nData de Entrada: " + nota->FieldByName("DATA_ENTRADA")->AsString(),
        mtError, {mbOK});
    Abort();
  }
  Q_CNPJDestinatario->Close();
  Q_CNPJDestinatario->ParamByName("codigo_empresa").SetValue(codEmpresa);
  Q_CNPJDestinatario->Open();
  // The environment comes from the row ImportaXML left open; without an open row it is empty and
  // the comparison below does not apply.
  const std::string ambiente =
      Q_ParametrosEDoc->Active() && !Q_ParametrosEDoc->IsEmpty()
          ? Q_ParametrosEDoc->FieldByName("IDENTIFICACAO_AMBIENTE_NFE")->AsString()
          : std::string{};
  // The register keeps the CNPJ with its punctuation, the document in digits.
  if (ambiente == "1" && SomenteNumeros(Q_CNPJDestinatario->FieldByName("CGC")->AsString()) !=
                             SomenteNumeros(CNPJDestinatario)) {
    Application().MessageBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.",
                             "Erro", MB_ICONERROR);
    Abort();
  }
  auto fornecedor = AbreQuery(kFornecedor, {{"CGC", doc.CNPJEmitente}});
  if (fornecedor->IsEmpty()) {
    Application().MessageBox("Fornecedor não cadastrado", "Importação XML", MB_ICONINFORMATION);
    Abort();
  }
  // With several suppliers on one CNPJ this is the first row, which by the query's order has the
  // lowest code.
  doc.codigo_fornecedor = fornecedor->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  AbreMapeamento(formulario, doc);
}

// Binds the CT-e and opens its form. Unlike importaNFe it looks up neither an existing note nor
// the supplier, so the mapping form receives an empty ChaveAcesso and a codigo_fornecedor of 0.
void TF_Dados_XML_Novo::inicializaDePara(const std::string& texto, const std::string& sEspecie) {
  const std::string versao = retornaVersao(texto, sEspecie);
  TCTeXML cte = LeCTeXML(texto);
  TDocumentoXMLImportado doc;
  doc.Especie = sEspecie;
  doc.Versao = cte.Versao;
  doc.Texto = texto;
  doc.CodigoEmpresa = codEmpresa;
  doc.UfEmpresa = UfDaEmpresa();
  doc.CNPJEmitente = cte.emit.CNPJ;
  doc.CNPJDestinatario = cte.dest.Documento();
  CNPJDestinatario = doc.CNPJDestinatario;
  // CT-e versions map differently from NF-e ones: 1.04 goes to the first form, 3.00 and 4.00 to
  // V3, and the rest to V2, so a CT-e 2.00 opens V2 where an NF-e 2.00 opens the first form.
  AbreMapeamento(versao == "1.04"                       ? kFormPrimeiro
                 : versao == "3.00" || versao == "4.00" ? kFormV3
                                                        : kFormV2,
                 doc);
}

// Remembers the last version found in versao_, so the result depends on earlier calls on the same
// dialog; it is empty until some document has declared one.
std::string TF_Dados_XML_Novo::retornaVersao(const std::string& retorno,
                                             const std::string& sEspecie) {
  std::string v =
      VersaoLayoutXML(retorno, sEspecie == "NFE" ? TTipoDocumentoXML::NFe : TTipoDocumentoXML::CTe);
  if (!v.empty()) versao_ = v;
  return versao_;
}

// Returns quietly for a document or an answer without the marker and throws otherwise, so callers
// go on without testing a result. It needs delimitador, which ImportaXML sets.
void TF_Dados_XML_Novo::verificaErroRetorno(const std::string& retorno, bool QualquerCaixa) {
  // A document is never an error answer, whatever its texts say.
  if (Trim(retorno).rfind('<', 0) == 0 ||
      (QualquerCaixa ? UpperCase(retorno) : retorno).find("EXCEPTION") == std::string::npos)
    return;
  if (UpperCase(retorno).find("ESPDMANNFEHANDLENOTFOUNDEXCEPTION") != std::string::npos) {
    MessageDlg(kNaoEncontrada, mtWarning, {mbOK});
    throw Exception(kNaoEncontrada);
  }
  // Drops the text up to and including the second delimiter, leaving the part meant for the user.
  // With ";" as delimiter, "EXCEPTION;Classe;Falha" becomes "Falha"; with a single delimiter the
  // first part goes, and with none the whole answer is raised.
  std::string resto = retorno;
  for (int i = 0; i < 2; ++i)
    if (auto p = resto.find(delimitador); !delimitador.empty() && p != std::string::npos)
      resto.erase(0, p + delimitador.size());
  throw Exception(resto);
}

// Suited to names and plain texts, not to XML about to be parsed: "&" becomes "e", so the entity
// "&amp;" would turn into "eamp;". As an example, "Açúcar & Cia nº 5" gives "Acucar e Cia n 5".
std::string TF_Dados_XML_Novo::retiraCaracteres(const std::string& retorno) {
  // In this order, letter case kept: what an earlier replacement removes a
  // later one never sees.
  static const std::pair<const char*, const char*> kTrocas[] = {
      {"Á", "A"},  {"À", "A"},  {"Â", "A"},    {"Ä", "A"},  {"Ã", "A"}, {"á", "a"}, {"à", "a"},
      {"â", "a"},  {"ä", "a"},  {"ã", "a"},    {"É", "E"},  {"È", "E"}, {"Ê", "E"}, {"Ë", "E"},
      {"é", "e"},  {"è", "e"},  {"ê", "e"},    {"ë", "e"},  {"Í", "I"}, {"Ì", "I"}, {"Î", "I"},
      {"Ï", "I"},  {"í", "i"},  {"ì", "i"},    {"î", "i"},  {"ï", "i"}, {"Ó", "O"}, {"Ò", "O"},
      {"Ô", "O"},  {"Ö", "O"},  {"Õ", "O"},    {"ó", "o"},  {"ò", "o"}, {"ô", "o"}, {"ö", "o"},
      {"õ", "o"},  {"Ú", "U"},  {"Ù", "U"},    {"Û", "U"},  {"Ü", "U"}, {"ú", "u"}, {"ù", "u"},
      {"û", "u"},  {"ü", "u"},  {"Ç", "C"},    {"ç", "c"},  {"Ý", "Y"}, {"ý", "y"}, {"ÿ", "y"},
      {"Å", "A"},  {"Æ", "A"},  {"Ð", "D"},    {"Ø", "O"},  {"ð", "O"}, {"ø", "O"}, {"Þ", "P"},
      {"þ", "P"},  {"ß", "B"},  {"%", "e"},    {"&", "e"},  {"#", "e"}, {"$", "s"}, {"@", "a"},
      {"°", ""},   {"º", ""},   {"ª", ""},     {"^", ""},   {"~", ""},  {"´", ""},  {"`", ""},
      {"*", ""},   {"¿", ""},   {"§", ""},     {"£", ""},   {"‡", ""},  {"©", ""},  {"A‡", "C"},
      {"A§", "C"}, {"A£", "a"}, {"A£o", "ao"}, {"A©", "e"}, {"i»¿", ""}};
  std::string texto = retorno;
  for (auto [de, para] : kTrocas) texto = StringReplace(texto, de, para, true, false);
  return Trim(texto);
}

// Gives an empty text when the company has no row, so the import goes on and the mapping form has
// to cope with a blank state.
std::string TF_Dados_XML_Novo::UfDaEmpresa() {
  auto q = AbreQuery(kUFEmpresa, {{"codigo_empresa", codEmpresa}});
  return q->IsEmpty() ? std::string{} : q->Fields(0)->AsString();
}

namespace {

// The map lives inside the function so that it is built on first use. A form can then register
// during static initialization, whatever order the source files are initialized in.
std::map<std::string, TAbreMapeamento>& Mapeamentos() {
  static std::map<std::string, TAbreMapeamento> m;
  return m;
}

}  // namespace

// Registering the same name again replaces the earlier opener.
void RegistraMapeamento(const std::string& Formulario, TAbreMapeamento Abre) {
  Mapeamentos()[Formulario] = std::move(Abre);
}

void TF_Dados_XML_Novo::AbreMapeamento(const std::string& Formulario,
                                       const TDocumentoXMLImportado& Doc) {
  auto f = Mapeamentos().find(Formulario);
  // An empty function counts as unregistered, since calling it would throw. TelaIndisponivel must
  // not return, because the next line uses the entry found.
  if (f == Mapeamentos().end() || !f->second) TelaIndisponivel(Formulario);
  f->second(*this, Doc);
}

// Writes the text kept in sXML instead of reading the file again, so the backup holds what was
// imported. A second call finds no source file and does nothing. The radio groups must still be in
// folder mode when it runs, because modoPasta reads them at that moment.
void TF_Dados_XML_Novo::moverXML() {
  if (!modoPasta() || ArquivoChaveAcesso.empty()) return;
  const std::string origem = PathInside(CaminhoChaveAcesso, ArquivoChaveAcesso, true);
  if (!FileExists(origem)) return;
  // The copy is whole before the original goes: a failure leaves the file
  // where it was.
  WriteFileText(PathInside(CaminhoChaveAcessoBackup, ArquivoChaveAcesso, true), sXML);
  DeleteFile(origem);
}

}  // namespace vorta
