/*
 * Lets a user pick a document model, builds input controls from the parameters stored with it, and
 * turns model and values into a previewed or printed document. Leaving the code box is the gate:
 * edtDocumentoExit checks the code, sets AntigoDocumento and creates the controls, and everything
 * later takes the current model from that field. On produz the queries are built, filled from the
 * controls by name, and fed either to a banded report or to copies of an office file, then dropped
 * again. The lookups beside the inputs run through one shared search dialog and bind the same
 * controls. The calls without a screen fill those controls and follow the same path.
 */
#include "edocs/printing/U_ImprimeDocumento.h"

#include <map>

#include "edocs/printing/ModeloOffice.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/report/Printer.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

// The models the database user may see: those of the folders of his groups.
const char* const kModelosVisiveis = R"sql(
SELECT M.ID_MODELO_DOCUMENTO "Código", M.DESCRICAO "Descrição"
  FROM VORTA.MODELO_DOCUMENTO M, VORTA.GRUPO_DOCUMENTO_PASTA P
 WHERE P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA
   AND P.ID_GRUPO_DOCUMENTO IN (SELECT U.ID_GRUPO_DOCUMENTO FROM VORTA.GRUPO_DOCUMENTO_USUARIO U
                                 WHERE U.USUARIO = TRIM(USER))
)sql";

// Repeats the folder rule of the search list for a typed code. The two must change together, or a
// user could open by number a model that the search does not offer him.
const char* const kModeloVisivel = R"sql(
SELECT M.ID_MODELO_DOCUMENTO, M.DESCRICAO
  FROM VORTA.MODELO_DOCUMENTO M, VORTA.GRUPO_DOCUMENTO_PASTA P
 WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA
   AND P.ID_GRUPO_DOCUMENTO IN (SELECT U.ID_GRUPO_DOCUMENTO FROM VORTA.GRUPO_DOCUMENTO_USUARIO U
                                 WHERE U.USUARIO = TRIM(USER))
)sql";

// TIPO decides how MODELO is read: "R" is a template for the banded report, and any other value is
// handled as an office file whose kind follows from the extension of NOME_ARQUIVO.
const char* const kModelo = R"sql(
SELECT ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, MODELO, TIPO
  FROM VORTA.MODELO_DOCUMENTO
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
)sql";

// ORDEM does double duty: it sorts the inputs on the screen and becomes the key under which a
// list's values are handed over. NVL gives an input without a size a width of 100.
const char* const kParametrosModelo = R"sql(
SELECT NOME, LABEL, TIPO, VALOR_DEFAULT, NVL(TAMANHO, 100) TAMANHO, ORDEM,
       NVL(PESQUISA_DESCRICAO, 0) PESQUISA_DESCRICAO, NVL(PARAMETRO_INTERNO, 0) PARAMETRO_INTERNO
  FROM VORTA.MODELO_DOCUMENTO_PARAMETRO
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
 ORDER BY ORDEM
)sql";

// Gives no row when the parameter has no lookup query tied to it, which the callers read as
// nothing to search. The name is compared without regard to case.
const char* const kSqlPesquisaParametro = R"sql(
SELECT Q.COMANDO_SQL
  FROM VORTA.MODELO_DOCUMENTO_PARAMETRO P, VORTA.MODELO_DOCUMENTO_QUERY Q
 WHERE P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND UPPER(P.NOME) = UPPER(:NOME)
   AND Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY
)sql";

// The search dialog's operators, as it lists them.
constexpr int kFinalizado = 2, kContendo = 3;

constexpr const char* kAdvertencia = ".:: Advertência ::.";
constexpr const char* kAviso = ".:: Aviso ::.";

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* owner) : TF_Print_Form5(owner) {
  Caption = "Impressão de Documentos";
  // The same starting heights, 145 here and 25 for the parameter box below, are put back by
  // destroiParametros; criaParametros adds to them, so the values have to agree.
  Height = 145;
  B_Visualiza->Hint = "Exibir o relatório em vídeo";
  B_Imprime->Hint = "Imprimir o relatório";
  gbDocumento = make<TGroupBox>(this, "gbDocumento", this);
  gbDocumento->Caption = "Documento";
  edtDocumento = make<TEdit>(this, "edtDocumento", gbDocumento);
  edtDocumento->OnExit = [this](TObject* s) { edtDocumentoExit(s); };
  // Enter or Tab reads the typed model at once: until it is read the
  // parameter box is empty, and there is nowhere else for the focus to go.
  edtDocumento->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) {
    // Combinations with Ctrl or Alt are left alone. Tab is not consumed, so the focus moves on by
    // itself after the model is read; Enter is consumed and the move is made by SelectNext. The
    // exit event that follows finds the same text and returns at once, so the model is not read
    // twice.
    if ((key != VK_RETURN && key != VK_TAB) || (shift & (ssCtrl | ssAlt))) return;
    edtDocumentoExit(s);
    if (key == VK_RETURN) {
      key = 0;
      SelectNext(edtDocumento, true, true);
    }
  };
  btnPesquisaDocumento = make<TSpeedButton>(this, "btnPesquisaDocumento", gbDocumento);
  btnPesquisaDocumento->OnClick = [this](TObject* s) { btnPesquisaDocumentoClick(s); };
  lblDocumento = make<TLabel>(this, "lblDocumento", gbDocumento);
  lblDocumento->Caption = "<Nenhum>";
  gbParametros = make<TGroupBox>(this, "gbParametros", this);
  gbParametros->Caption = "Parâmetros";
  gbParametros->Height = 25;
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
  // The global is cleared only when it points to this instance, so destroying another instance
  // leaves it intact.
  if (F_ImprimeDocumento == this) F_ImprimeDocumento = nullptr;
}

// 0 when no model is accepted. It reads AntigoDocumento and not the edit box, so a code typed but
// not yet checked is never used.
double TF_ImprimeDocumento::modeloAtual() const { return StrToFloatDef(AntigoDocumento, 0); }

void TF_ImprimeDocumento::FormClose(TObject* Sender, TCloseAction& Action) {
  // The sources go before the base class closes the form, because they were created with this form
  // as their owner.
  destroiFontesDados();
  TF_Print_Form5::FormClose(Sender, Action);
}

// ---- choosing the model -----------------------------------------------------------------

void TF_ImprimeDocumento::btnPesquisaDocumentoClick(TObject*) {
  // The search dialog is created on first use, belongs to the application and is shared through
  // its global pointer, so nothing here frees it.
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  Variant escolhido =
      F_PesquisaGlobal5->Open(kModelosVisiveis, 1, "", pgWordSearch, kFinalizado, 2);
  if (escolhido.IsNull()) return;
  // Setting the text does not move the focus, so the exit handler is called by hand and the chosen
  // code passes the same check as a typed one.
  edtDocumento->SetText(escolhido.AsString());
  edtDocumentoExit(edtDocumento);
}

// Does nothing while the text equals the accepted code, which keeps the values already typed in
// the parameters. Otherwise the sources and controls of the former model go first, then the new
// code is checked, and only a visible model is accepted. An empty box simply leaves the screen
// without a model.
void TF_ImprimeDocumento::edtDocumentoExit(TObject*) {
  NovoDocumento = Trim(edtDocumento->Text());
  if (NovoDocumento == AntigoDocumento) return;
  destroiFontesDados();
  destroiParametros();
  lblDocumento->Caption = "<Nenhum>";
  // Cleared before the lookup: when the code is refused no model is current, and leaving the box
  // again with the same text repeats the check. Text that is not a number is looked up as -1.
  AntigoDocumento.clear();
  if (NovoDocumento.empty()) return;
  Owned<TQuery> q = AbreQuery(kModeloVisivel,
                              {{"ID_MODELO_DOCUMENTO", Variant(StrToFloatDef(NovoDocumento, -1))}});
  if (q->IsEmpty()) Recusa("Atenção! Documento não localizado. Por favor verifique.");
  lblDocumento->Caption = q->FieldByName("DESCRICAO")->AsString();
  AntigoDocumento = NovoDocumento;
  criaParametros();
}

// ---- parameter controls -----------------------------------------------------------------

void TF_ImprimeDocumento::criaParametros() {
  // Each control takes the parameter's own NOME as its component name. That name is the only link
  // between screen and queries: atribuiParametros, the lookups and semTela all find the input
  // through FindComponent.
  Owned<TQuery> p = AbreQuery(kParametrosModelo, {{"ID_MODELO_DOCUMENTO", Variant(modeloAtual())}});
  int topo = 20;
  for (; !p->Eof(); p->Next()) {
    // An internal parameter gets no input, and criaFontesDados sets its type but leaves its value
    // alone.
    if (ValorOuZero(p->FieldByName("PARAMETRO_INTERNO")->Value()) == 1) continue;
    const std::string nome = p->FieldByName("NOME")->AsString();
    const std::string tipo = AnsiUpperCase(p->FieldByName("TIPO")->AsString());
    const int largura = static_cast<int>(ValorOuZero(p->FieldByName("TAMANHO")->Value()));
    const int ordem = static_cast<int>(ValorOuZero(p->FieldByName("ORDEM")->Value()));
    TControl* controle = nullptr;
    int altura = 25;
    if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
      auto* e = make<TEdit>(this, nome, gbParametros);
      e->SetText(p->FieldByName("VALOR_DEFAULT")->AsString());
      controle = e;
    } else if (tipo == "DATA") {
      auto* d = make<TcxDateEdit>(this, nome, gbParametros);
      // A date starts at today; VALOR_DEFAULT is not used for this type here.
      d->SetText(FormatDateTime("dd/mm/yyyy", Now().Value));
      controle = d;
    } else if (tipo == "LISTA DE VALORES") {
      auto* m = make<TMemo>(this, nome, gbParametros);
      m->Hint = "Pressione Ctrl+ENTER para adicionar itens";
      m->Height = 50;
      controle = m;
      altura = 50;
    } else {
      continue;  // a type the screen does not know gets no input
    }
    if (ValorOuZero(p->FieldByName("PESQUISA_DESCRICAO")->Value()) == 1) {
      auto* botao = make<TSpeedButton>(this, "psq" + nome, gbParametros);
      botao->Flat = true;
      // The button stands 2 beyond the input and the description 25 beyond the button: with a
      // TAMANHO of 100 they start at 206 and 231.
      botao->Left = 104 + largura + 2;
      botao->Top = topo;
      controles_.push_back(botao);
      auto* edit = dynamic_cast<TEdit*>(controle);
      // `edit` is null when the input is not a plain edit box, and then the button adds a value to
      // the list instead of replacing the text.
      botao->OnClick = [this, nome, edit](TObject*) {
        if (edit)
          pesquisaParametro(nome);
        else
          pesquisaListaValores(nome);
      };
      if (edit) {
        auto* descricao = make<TLabel>(this, "lblPsq" + nome, gbParametros);
        descricao->Font.Color = clNavy;
        descricao->Font.Bold = true;
        descricao->Left = botao->Left + 25;
        descricao->Top = topo;
        controles_.push_back(descricao);
        edit->OnExit = [this, nome](TObject*) { descreveParametro(nome); };
      }
      if (auto* janela = dynamic_cast<TWinControl*>(controle))
        janela->OnKeyDown = [botao](TObject*, Word& Key, TShiftState) {
          if (Key == VK_F3) botao->userClick();
        };
    }
    auto* rotulo = make<TLabel>(this, "lbl" + nome, gbParametros);
    rotulo->Caption = p->FieldByName("LABEL")->AsString();
    rotulo->Left = 0;
    rotulo->Width = 100;
    rotulo->Top = topo;
    // The clerk reads the input by its label.
    rotulo->FocusControl = dynamic_cast<TWinControl*>(controle);
    controle->Left = 104;
    controle->Top = topo;
    controle->Width = largura;
    // The order number is kept in Tag because gravaListas uses it as the key of the list in the
    // hand-over table. Two lists of one model therefore need different ORDEM values.
    controle->Tag = ordem;
    controles_.push_back(rotulo);
    controles_.push_back(controle);
    // A list takes 50 of height and the box grows by 53 for it; the other inputs take and add 25.
    // A date followed by a list stand at 20 and 45, the next input would start at 95, the box ends
    // at 25 + 25 + 53 = 103 and the form at 145 + 78 = 223.
    topo += altura;
    gbParametros->Height += altura == 50 ? 53 : 25;
    Height += altura == 50 ? 53 : 25;
  }
}

void TF_ImprimeDocumento::destroiParametros() {
  // The controls have to be gone before the next model creates its own, since parameters of
  // different models may share a name and FindComponent must not answer with an old input.
  for (TComponent* c : controles_) c->Free();
  controles_.clear();
  gbParametros->Height = 25;
  Height = 145;
}

// ---- data sources ------------------------------------------------------------------------

void TF_ImprimeDocumento::criaFontesDados(bool relatorio) {
  // Gives each query parameter its type and its stored default. It must run before
  // atribuiParametros, which looks at the type to tell a number from text and then overwrites the
  // defaults with what the screen holds. The pipelines are built only for a report model.
  const Variant modelo(modeloAtual());
  fontes_.Cria(this, modeloAtual(), "RBqry_", relatorio, false);
  Owned<TQuery> p = AbreQuery(kParametrosModelo, {{"ID_MODELO_DOCUMENTO", modelo}});
  for (; !p->Eof(); p->Next()) {
    const std::string nome = p->FieldByName("NOME")->AsString();
    const std::string tipo = p->FieldByName("TIPO")->AsString();
    const bool interno = ValorOuZero(p->FieldByName("PARAMETRO_INTERNO")->Value()) == 1;
    const std::string padrao = p->FieldByName("VALOR_DEFAULT")->AsString();
    for (TFontesModelo::Fonte& f : fontes_.Fontes()) {
      // The same parameter may occur in several queries, so each source is searched and the ones
      // without it are passed over.
      TParam* param = f.query->Params.FindParam(nome);
      if (!param) continue;
      if (tipo == "Numérico") {
        param->SetDataType(ftFloat);
        // A numeric default that cannot be read becomes 0, whereas a date default that cannot be
        // read leaves the parameter without a value.
        if (!interno) param->SetValue(Variant(StrToFloatDef(padrao, 0)));
      } else if (tipo == "Data") {
        param->SetDataType(ftDateTime);
        TDateTime d;
        if (!interno && TryStrToDate(padrao, d)) param->SetValue(Variant(d));
      } else {
        param->SetDataType(ftString);
        if (!interno) param->SetValue(Variant(padrao));
      }
    }
  }
}

void TF_ImprimeDocumento::destroiFontesDados() { fontes_.Destroi(); }

void TF_ImprimeDocumento::atribuiParametros() {
  for (TFontesModelo::Fonte& f : fontes_.Fontes()) {
    // Closed first, so that the next opening runs with the new values and no rows of an earlier
    // run are used.
    f.query->Close();
    for (int i = 0; i < f.query->Params.Count(); ++i) {
      TParam& param = f.query->Params[i];
      TComponent* c = FindComponent(param.Name());
      if (auto* data = dynamic_cast<TcxDateEdit*>(c)) {
        // StrToDate raises on text that is no date, so the document stops here;
        // atribuiValoresControles, used for the lookups, skips such a date instead.
        param.SetValue(Variant(StrToDate(data->Text())));
      } else if (auto* memo = dynamic_cast<TMemo*>(c)) {
        param.SetValue(Variant(memo->Text()));
      } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
        // A slip in a number is refused by the parameter's name rather than
        // bound as zero, which would print another document.
        if (param.DataType() == ftFloat)
          param.SetValue(Variant(Trim(edit->Text()).empty() ? 0.0 : EditNumber(*edit)));
        else
          param.SetValue(Variant(edit->Text()));
      }
    }
  }
  // Written after the parameters and before any query is opened by this class, so statements that
  // join the hand-over table find the current lists.
  gravaListas();
}

void TF_ImprimeDocumento::gravaListas() {
  // Lists reach the queries through the hand-over table, under their order.
  for (TComponent* c : controles_)
    if (auto* memo = dynamic_cast<TMemo*>(c)) {
      // The key is emptied first, so lines removed from the box do not linger from an earlier run;
      // a list without lines leaves its key empty. Blank lines are skipped, and the others are
      // inserted as typed, without trimming.
      LimpaClausulaIn(memo->Tag);
      for (int i = 0; i < memo->Lines.Count(); ++i)
        if (!Trim(memo->Lines.Get(i)).empty())
          InsereClausulaIn(memo->Tag, Variant(memo->Lines.Get(i)));
    }
}

// The tolerant counterpart of atribuiParametros, for lookups run while the screen may be half
// filled: an unreadable date keeps the parameter as it was, a list gives its first line or an
// empty text, and an edit box is bound as plain text whatever its type.
void TF_ImprimeDocumento::atribuiValoresControles(TQuery& query) {
  for (int i = 0; i < query.Params.Count(); ++i) {
    TParam& param = query.Params[i];
    TComponent* c = FindComponent(param.Name());
    if (auto* data = dynamic_cast<TcxDateEdit*>(c)) {
      TDateTime d;
      if (TryStrToDate(data->Text(), d)) param.SetValue(Variant(d));
    } else if (auto* memo = dynamic_cast<TMemo*>(c)) {
      param.SetValue(Variant(memo->Lines.Count() ? memo->Lines.Get(0) : std::string()));
    } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
      param.SetValue(Variant(edit->Text()));
    }
  }
}

// ---- parameter lookups -------------------------------------------------------------------

std::string TF_ImprimeDocumento::sqlPesquisaParametro(const std::string& Nome) {
  // An empty result means that the parameter has no lookup; the callers then return without
  // opening the dialog.
  Owned<TQuery> q =
      AbreQuery(kSqlPesquisaParametro,
                {{"ID_MODELO_DOCUMENTO", Variant(modeloAtual())}, {"NOME", Variant(Nome)}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

namespace {

// Runs the search dialog over a lookup whose parameters come from the
// screen's controls: they are bound as the dialog's query opens.
Variant PesquisaComParametros(const std::string& sql, int operador, int campo,
                              const std::function<void(TQuery&)>& atribui) {
  if (!F_PesquisaGlobal5)
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  TQuery* q = F_PesquisaGlobal5->Query;
  // The dialog's query is shared by other searches, so its own handler is kept, still called
  // first, and put back on both ways out. The temporary handler captures locals of this function
  // by reference and must not outlive the call.
  auto antes = q->BeforeOpen;
  q->BeforeOpen = [&](TDataSet& ds) {
    if (antes) antes(ds);
    atribui(*q);
  };
  try {
    Variant v = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, operador, campo);
    q->BeforeOpen = antes;
    return v;
  } catch (...) {
    q->BeforeOpen = antes;
    throw;
  }
}

}  // namespace

void TF_ImprimeDocumento::pesquisaParametro(const std::string& Nome) {
  const std::string sql = sqlPesquisaParametro(Nome);
  auto* edit = FindComponent<TEdit>(Nome);
  // Leaves quietly when there is no lookup or when the control of that name is not an edit box.
  if (sql.empty() || !edit) return;
  Variant v =
      PesquisaComParametros(sql, kFinalizado, 1, [this](TQuery& q) { atribuiValoresControles(q); });
  if (v.IsNull()) return;
  // The description is refreshed by hand, because setting the text does not run the exit handler
  // of the input.
  edit->SetText(v.AsString());
  descreveParametro(Nome);
}

void TF_ImprimeDocumento::pesquisaListaValores(const std::string& Nome) {
  const std::string sql = sqlPesquisaParametro(Nome);
  auto* memo = FindComponent<TMemo>(Nome);
  if (sql.empty() || !memo) return;
  // The lists go to the hand-over table before the search, so a lookup statement that reads them
  // sees what is in the boxes now.
  gravaListas();
  Variant v =
      PesquisaComParametros(sql, kContendo, 2, [this](TQuery& q) { atribuiValoresControles(q); });
  // The chosen value is added as a new line and the existing ones stay; a closed search without a
  // choice adds nothing.
  if (!v.IsNull()) memo->Lines.Add(v.AsString());
}

void TF_ImprimeDocumento::descreveParametro(const std::string& Nome) {
  auto* edit = FindComponent<TEdit>(Nome);
  auto* descricao = FindComponent<TLabel>("lblPsq" + Nome);
  if (!edit || !descricao) return;
  // Emptied before anything can return, so a cleared or unknown code never keeps the description
  // of the previous one.
  descricao->Caption.clear();
  const std::string valor = Trim(edit->Text());
  const std::string sql = sqlPesquisaParametro(Nome);
  if (valor.empty() || sql.empty()) return;
  // The typed code is compared with the lookup's first column here, never
  // written into its statement.
  Owned<TQuery> q = NovaQuery({sql});
  // The lookup's own parameters are bound from the other inputs, so its rows match what the search
  // button would list. The rows are then read until the first column equals the typed text: 12
  // finds the row whose code reads "12", but 012 does not. The second column is the description,
  // so a lookup with one column shows none.
  atribuiValoresControles(*q);
  q->Open();
  for (; !q->Eof(); q->Next())
    if (q->FieldCount() > 1 && q->Fields(0)->AsString() == valor) {
      descricao->Caption = q->Fields(1)->AsString();
      return;
    }
}

// ---- producing the document ---------------------------------------------------------------

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) { produz(Sender); }
void TF_ImprimeDocumento::B_ImprimeClick(TObject* Sender) { produz(Sender); }

void TF_ImprimeDocumento::produz(TObject* Sender) {
  // Run by hand because a click or a call without the screen need not take the focus off the code
  // box. A code that is refused raises here, before anything is built.
  edtDocumentoExit(edtDocumento);
  if (AntigoDocumento.empty()) {
    Application().MessageBox("Informe um modelo antes !!!", kAdvertencia, MB_ICONWARNING);
    return;
  }
  // The model is read at each run, so a change in its registration takes effect without choosing
  // it again. The query stays in modelo_ for the steps that follow.
  modelo_ = AbreQuery(kModelo, {{"ID_MODELO_DOCUMENTO", Variant(modeloAtual())}});
  if (modelo_->IsEmpty() || modelo_->FieldByName("MODELO")->IsNull()) {
    Application().MessageBox("Problemas ao buscar o modelo. Verifique o cadastro de modelos!",
                             kAdvertencia, MB_ICONERROR);
    return;
  }
  // The sender alone decides: this screen's B_Visualiza previews, and any other sender, a null one
  // included, prints.
  const bool visualiza = Sender == B_Visualiza;
  try {
    if (modelo_->FieldByName("TIPO")->AsString() == "R")
      relatorio(visualiza);
    else
      office(visualiza);
  } catch (...) {
    // The sources live only for one run. They are dropped on failure as well, and the exception,
    // the silent Abort of preencheDocumento included, continues to the caller.
    destroiFontesDados();
    throw;
  }
  destroiFontesDados();
}

void TF_ImprimeDocumento::relatorio(bool visualiza) {
  // The order is fixed: sources first, then their values, then the template, which is loaded over
  // the pipelines that criaFontesDados(true) created.
  criaFontesDados(true);
  atribuiParametros();
  CurrentReport = std::make_unique<TBandedReport>();
  fontes_.CarregaRelatorio(*CurrentReport, modelo_->FieldByName("DESCRICAO")->AsString(),
                           modelo_->FieldByName("MODELO")->AsString());
  if (visualiza) {
    VisualizaRelatorio(*CurrentReport);
    return;
  }
  CurrentReport->DeviceType = "Printer";
  CurrentReport->Print();
}

void TF_ImprimeDocumento::office(bool visualiza) {
  criaFontesDados(false);
  atribuiParametros();
  // All copies are written before the first is opened or printed, so an error while filling
  // produces no partial print.
  Documentos = preencheDocumento();
  if (visualiza) {
    for (const std::string& d : Documentos) AbreArquivo(d);
  } else {
    PrintSetupRequest pedido;
    pedido.Title = modelo_->FieldByName("DESCRICAO")->AsString();
    pedido.OfferPageRange = false;
    PrinterChoice escolha = CurrentPrintDialogs().ChoosePrinter(pedido);
    // Cancelling the printer choice ends without the closing message; the filled files are already
    // written and stay in the folder.
    if (!escolha.Confirmed) return;
    // A copy count below 1 is raised to 1. The copies of one file are sent together before the
    // next file: two documents with three copies make six print calls.
    for (const std::string& d : Documentos)
      for (int copia = 0; copia < std::max(1, escolha.Copies); ++copia) Shell::Print(d);
  }
  Application().MessageBox("Processo Concluído!", kAviso, MB_ICONINFORMATION);
}

// Writes one file for each row of each query without a master and returns their paths in that
// order. Queries with a master are skipped, so their fields never become values for the
// placeholders.
std::vector<std::string> TF_ImprimeDocumento::preencheDocumento() {
  const std::string nomeArquivo = modelo_->FieldByName("NOME_ARQUIVO")->AsString();
  // The file keeps its name only: the model cannot write outside the folder.
  const std::string base = Folders::TempFolder() + ExtractFileName(nomeArquivo);
  const Bytes bytes = modelo_->FieldByName("MODELO")->Value().AsBytes();
  const std::string modelo(bytes.begin(), bytes.end());
  TModeloOffice office;
  // The user has been told the reason in the box, so Abort leaves without a second message.
  if (!office.Carrega(nomeArquivo, modelo)) {
    Application().MessageBox(office.MensagemFalha(), kAdvertencia, MB_ICONWARNING);
    Abort();
  }
  WriteFileText(base, modelo);

  std::vector<std::string> arquivos;
  auto grava = [&](const std::map<std::string, std::string>& valores) {
    // The number goes between name and extension and starts at 1 in each run: a model stored as
    // Contrato.docx gives Contrato1.docx, Contrato2.docx and so on, beside the unfilled model
    // under its own name.
    const std::string ext = ExtractFileExt(base);
    const std::string destino =
        base.substr(0, base.size() - ext.size()) + IntToStr(arquivos.size() + 1) + ext;
    office.Grava(destino, valores);
    arquivos.push_back(destino);
  };
  bool temMaster = false;
  for (TFontesModelo::Fonte& f : fontes_.Fontes()) {
    if (f.master != 0) continue;
    temMaster = true;
    if (!f.query->Active()) f.query->Open();
    for (f.query->First(); !f.query->Eof(); f.query->Next()) {
      std::map<std::string, std::string> valores;
      for (int i = 0; i < f.query->FieldCount(); ++i) {
        TField* campo = f.query->Fields(i);
        // The keys are upper case because the placeholders are matched exactly. DisplayText puts
        // the value into the document as the field shows it; if two columns share a name, the
        // later one wins.
        valores[AnsiUpperCase(campo->FieldName())] = campo->DisplayText();
      }
      grava(valores);
    }
  }
  // A model without a master query still gives one document, with its placeholders left as
  // written. A master query that returns no rows adds no file.
  if (!temMaster) grava({});
  return arquivos;
}

// ---- without the screen ----------------------------------------------------------------------

void TF_ImprimeDocumento::semTela(int ID, const TParametros& Params, TObject* Sender) {
  // The code goes through the box and its check like a typed one, which creates the controls the
  // values are then written to. When that model is already current the controls are kept, so a
  // parameter missing from Params holds its previous content.
  edtDocumento->SetText(IntToStr(ID));
  edtDocumentoExit(edtDocumento);
  for (const auto& [nome, valor] : Params) {
    // A name without a control, such as an internal parameter or one the model lacks, matches none
    // of the three casts and is ignored. Dates are expected as a date number and are turned into
    // the text of the input.
    TComponent* c = FindComponent(nome);
    if (auto* data = dynamic_cast<TcxDateEdit*>(c))
      data->SetText(FormatDateTime("dd/mm/yyyy", valor.AsFloat()));
    else if (auto* memo = dynamic_cast<TMemo*>(c))
      memo->SetText(valor.AsString());
    else if (auto* edit = dynamic_cast<TEdit*>(c))
      edit->SetText(valor.AsString());
  }
  produz(Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(int ID, const TParametros& Params,
                                                    TObject* Sender) {
  // Runs the same path as ImprimeDocumentoSemTela. The choice between preview and print is made in
  // produz from Sender, so the caller passes this form's B_Visualiza to get a preview.
  semTela(ID, Params, Sender);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(int ID, const TParametros& Params,
                                                  TObject* Sender) {
  semTela(ID, Params, Sender);
}

}  // namespace vorta
