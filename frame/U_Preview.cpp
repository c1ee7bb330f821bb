/*
 * Builds a modal report viewer and ties its buttons, popup menu, page box and zoom list to
 * ppViewer1, which holds the pages. Navigation handlers only forward to the viewer; its
 * OnPageChange callback then refreshes the page box, the status label and the text copy of the
 * page. The vertical scroll position is kept here, as a pixel offset bounded by the page height at
 * the current zoom. Keyboard scrolling is handled in the page box, so that control has to hold the
 * focus for the keys to work. VisualizaRelatorio ties it together: it creates the form, runs it
 * and lets it go.
 */
#include "frame/U_Preview.h"

#include <algorithm>

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/ConstroiTela.h"
#include "frame/DialogosDeImpressao.h"
#include "platform/core/Format.h"
#include "platform/report/TextDump.h"

namespace vorta {

// Set by VisualizaRelatorio and cleared by the form's destructor, so it is null when no viewer is
// open.
TF_Preview* F_Preview = nullptr;

namespace {

// One step of the scroll bars, in screen pixels.
constexpr int kPasso = 16;
// The window showing the page, in screen pixels, and the screen's resolution.
constexpr int kDpi = 96;
constexpr int kLarguraJanela = 1024, kAlturaJanela = 768;

}  // namespace

TF_Preview::TF_Preview(TComponent* owner)
    : TForm(owner), ppViewer1(std::make_unique<TReportPreview>()) {
  Caption = "Visualização";
  InstalaDialogosDeImpressao();
  ppViewer1->SetViewport(kLarguraJanela, kAlturaJanela, kDpi);
  ToolBar1 = make<TToolBar>(this, "ToolBar1", this);
  ToolBar1->ButtonWidth = 87;
  ToolBar1->ButtonHeight = 50;
  // Gives the buttons the same 87 by 50 as the toolbar's ButtonWidth and ButtonHeight, including
  // those whose parent is a group box.
  auto botao = [this](const char* name, TWinControl* parent, const char* caption,
                      const char* hint) {
    TSpeedButton* b = BotaoToolBar(this, parent, name, caption, hint);
    b->Width = 87;
    b->Height = 50;
    return b;
  };
  B_Sair = botao("B_Sair", ToolBar1, "&Sair", "Fechar a janela");
  B_Imprime = botao("B_Imprime", ToolBar1, "&Imprime", "Imprimir o relatório");
  ToolButton1 = make<TBevel>(this, "ToolButton1", ToolBar1);
  GroupBox_Paginacao = make<TGroupBox>(this, "GroupBox_Paginacao", ToolBar1);
  GroupBox_Paginacao->Caption = "Paginação";
  B_Primeira = botao("B_Primeira", GroupBox_Paginacao, "", "Primeira página");
  B_Anterior = botao("B_Anterior", GroupBox_Paginacao, "", "Página anterior");
  B_Proxima = botao("B_Proxima", GroupBox_Paginacao, "", "Próxima página");
  B_Ultima = botao("B_Ultima", GroupBox_Paginacao, "", "Última página");
  NumEdit1 = make<TEdit>(this, "NumEdit1", GroupBox_Paginacao);
  NumEdit1->Hint = "Ir para a página ...";
  NumEdit1->ShowHint = true;
  NumEdit1->SetText("1");
  GroupBox_Zoom = make<TGroupBox>(this, "GroupBox_Zoom", ToolBar1);
  GroupBox_Zoom->Caption = "Zoom";
  RuzaviComboBox1 = make<TComboBox>(this, "RuzaviComboBox1", GroupBox_Zoom);
  RuzaviComboBox1->Style = csDropDownList;
  // RuzaviComboBox1Change compares the first three texts literally and reads the others as a
  // number followed by one character, so a new or reworded entry has to fit that handler too.
  for (const char* z : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%",
                        "50%", "75%", "100%", "150%"})
    RuzaviComboBox1->Items.Add(z);
  L_Status = make<TLabel>(this, "L_Status", this);
  L_Status->Caption = "...";
  MemoPagina = make<TMemo>(this, "MemoPagina", this);
  RotuloDe(this, "Label1", MemoPagina, "Página");
  MemoPagina->ReadOnly = true;
  MemoPagina->WordWrap = false;
  MemoPagina->TabStop = false;

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", "Imprime", "Ctrl+P");
  ItemMenu(this, PopupMenu1, "N1", "-");
  Irparapgina1 = ItemMenu(this, PopupMenu1, "Irparapgina1", "Ir para página ...", "Ctrl+G");
  Zoom1 = ItemMenu(this, PopupMenu1, "Zoom1", "Zoom", "Ctrl+Z");
  ItemMenu(this, PopupMenu1, "N2", "-");
  Sair1 = ItemMenu(this, PopupMenu1, "Sair1", "Sair", "Esc");
  PopupMenu = PopupMenu1;

  // The lambdas call virtual methods, so an override in a derived form takes effect without
  // assigning the events again. A menu item and its matching button share one handler.
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  Sair1->OnClick = [this](TObject* s) { B_SairClick(s); };
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  Imprime1->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  B_Primeira->OnClick = [this](TObject* s) { B_PrimeiraClick(s); };
  B_Anterior->OnClick = [this](TObject* s) { B_AnteriorClick(s); };
  B_Proxima->OnClick = [this](TObject* s) { B_ProximaClick(s); };
  B_Ultima->OnClick = [this](TObject* s) { B_UltimaClick(s); };
  Irparapgina1->OnClick = [this](TObject* s) { Irparapgina1Click(s); };
  Zoom1->OnClick = [this](TObject* s) { Zoom1Click(s); };
  RuzaviComboBox1->OnChange = [this](TObject* s) { RuzaviComboBox1Change(s); };
  NumEdit1->OnEnter = [this](TObject* s) { NumEdit1Enter(s); };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  NumEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
  ppViewer1->OnPageChange = [this] { ppViewer1PageChange(); };
}

TF_Preview::~TF_Preview() {
  // The test keeps the destruction of one viewer from wiping the pointer when it already names
  // another.
  if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::Execute(TBandedReport* relatorio) {
  ppViewer1->Attach(relatorio);
  // Fills the page box, status and text from the newly attached report before the window appears;
  // ShowModal then blocks until it closes.
  ppViewer1PageChange();
  ShowModal();
}

void TF_Preview::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  // A new showing may carry another report, so the first entry into the page box has to generate
  // its pages again.
  Executed = false;
  // Only the list shows the first entry: the viewer keeps its page-width zoom.
  RuzaviComboBox1->SetItemIndex(0);
}

void TF_Preview::B_SairClick(TObject*) { Close(); }
void TF_Preview::B_ImprimeClick(TObject*) { ppViewer1->Print(); }
void TF_Preview::B_PrimeiraClick(TObject*) { ppViewer1->FirstPage(); }
void TF_Preview::B_AnteriorClick(TObject*) { ppViewer1->PriorPage(); }
void TF_Preview::B_ProximaClick(TObject*) { ppViewer1->NextPage(); }
void TF_Preview::B_UltimaClick(TObject*) { ppViewer1->LastPage(); }
void TF_Preview::Irparapgina1Click(TObject*) { NumEdit1->SetFocus(); }
void TF_Preview::Zoom1Click(TObject*) { RuzaviComboBox1->SetFocus(); }

// Percent entries lose their last character before conversion: "75%" becomes "75" and sets 75.
// Text that is not a number falls back to 100, and an empty selection leaves the zoom alone.
void TF_Preview::RuzaviComboBox1Change(TObject*) {
  std::string z = RuzaviComboBox1->Text();
  if (z == "Largura da Página")
    ppViewer1->SetZoomSetting(TZoomSetting::PageWidth);
  else if (z == "Página Inteira")
    ppViewer1->SetZoomSetting(TZoomSetting::WholePage);
  else if (z == "Tamanho Normal")
    ppViewer1->SetZoomPercentage(100);
  else if (!z.empty())
    ppViewer1->SetZoomPercentage(StrToIntDef(z.substr(0, z.size() - 1), 100));
  // A smaller zoom shortens the page, which could leave the old offset beyond its end.
  scrollY_ = std::min(scrollY_, maximoVertical());
  // Returns the keyboard to the control whose OnKeyDown does the scrolling.
  NumEdit1->SetFocus();
}

// Every page must exist before any page number can be reached.
void TF_Preview::NumEdit1Enter(TObject*) {
  // The flag is set after GenerateAll, so a generation that throws is tried again on the next
  // entry.
  if (Executed) return;
  ppViewer1->GenerateAll();
  Executed = true;
}

void TF_Preview::NumEdit1Exit(TObject*) { vaiParaPaginaDigitada(); }

void TF_Preview::vaiParaPaginaDigitada() {
  // Text that is not a number means the current page. The box is then rewritten from the viewer,
  // so it shows the page really reached rather than what was typed.
  ppViewer1->GotoPage(StrToIntDef(Trim(NumEdit1->Text()), ppViewer1->CurrentPage()));
  NumEdit1->SetText(std::to_string(ppViewer1->CurrentPage()));
}

int TF_Preview::alturaDaPagina() const {
  const Page* page = ppViewer1->CurrentPageModel();
  if (!page) return 0;
  // Millimetres to inches, to pixels, to zoom, plus DeadSpace above and below. A 254 mm page at
  // 50% gives 10 * 96 * 50 / 100 = 480 pixels before the DeadSpace; the cast drops any fraction.
  return static_cast<int>(page->Height / 25.4 * kDpi * ppViewer1->ZoomPercentage() / 100 +
                          2 * ppViewer1->DeadSpace);
}

// Zero when the page fits the window or there is no page. Without DeadSpace, a 960 pixel page can
// scroll 960 - 768 = 192.
int TF_Preview::maximoVertical() const { return std::max(0, alturaDaPagina() - kAlturaJanela); }

void TF_Preview::rolaVertical(int passos) {
  // maximoVertical is never negative, which std::clamp needs for its bounds to be in order.
  scrollY_ = std::clamp(scrollY_ + passos * kPasso, 0, maximoVertical());
}

void TF_Preview::NumEdit1KeyDown(TObject*, Word& Key, TShiftState Shift) {
  // Exact comparison: Ctrl together with Shift does not count.
  const bool soCtrl = Shift == ssCtrl;
  switch (Key) {
    case VK_RETURN:
      vaiParaPaginaDigitada();
      break;
    case VK_PRIOR:
      // Page Up moves 160 pixels within the page first; the previous page comes only once the top
      // is reached.
      if (scrollY_ > 0) {
        rolaVertical(-10);
      } else if (ppViewer1->CurrentPage() > 1) {
        ppViewer1->PriorPage();
        // Measured after PriorPage, so the offset is the bottom of the page just reached and
        // reading continues backwards.
        scrollY_ = maximoVertical();
      }
      break;
    case VK_NEXT:
      // Mirror of Page Up: at the bottom the next page opens at its top, and on the last page
      // nothing moves.
      if (scrollY_ < maximoVertical()) {
        rolaVertical(10);
      } else if (ppViewer1->CurrentPage() < ppViewer1->PageCount()) {
        ppViewer1->NextPage();
        scrollY_ = 0;
      }
      break;
    case VK_END:
      if (soCtrl)
        ppViewer1->LastPage();
      else
        scrollY_ = maximoVertical();
      break;
    case VK_HOME:
      if (soCtrl)
        ppViewer1->FirstPage();
      else
        scrollY_ = 0;
      break;
    case VK_LEFT:
      scrollX_ = std::max(0, scrollX_ - kPasso);
      break;
    case VK_RIGHT:
      scrollX_ += kPasso;
      break;
    case VK_UP:
      rolaVertical(-1);
      break;
    case VK_DOWN:
      rolaVertical(1);
      break;
    default:
      // Leaves Key untouched so that digits and editing keys still reach the box.
      return;
  }
  // A zeroed key counts as handled, so the edit control does not also act on it, for instance by
  // moving its caret.
  Key = 0;
}

void TF_Preview::ppViewer1PageChange() {
  NumEdit1->SetText(std::to_string(ppViewer1->CurrentPage()));
  L_Status->Caption = ppViewer1->Status();
  Document pagina;
  // The page is copied into a document of its own so that the dump covers this page alone; with no
  // page the document stays empty.
  if (const Page* atual = ppViewer1->CurrentPageModel()) pagina.Pages.push_back(*atual);
  MemoPagina->SetText(DumpTextOnly(pagina));
}

void VisualizaRelatorio(TBandedReport& relatorio) {
  // Set on the caller's own report before it is attached, and not put back here afterwards.
  relatorio.DeviceType = "Preview";
  Owned<TF_Preview> preview = Create<TF_Preview>();
  F_Preview = preview.get();
  preview->Execute(&relatorio);
}

}  // namespace vorta
