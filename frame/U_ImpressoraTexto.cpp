/*
 * Two dialogs around printing: one collects the printer, copies and preview choice, the other
 * pages through a text. Neither prints; they leave their outcome in Escolha and Imprimiu, to be
 * read after they close. The preview splits its text into pages once, on construction, and its
 * navigation buttons all go through MostraPagina, which keeps the current page in range.
 */
#include "frame/U_ImpressoraTexto.h"

#include <algorithm>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_Configura_Impressora::TF_Configura_Impressora(TComponent* owner, const PrintSetupRequest& pedido)
    : TFilter(owner), Titulo(pedido.Title) {
  SetName("F_Configura_Impressora");
  Caption = pedido.Title.empty() ? "Configuração da Impressora"
                                 : "Configuração da Impressora - " + pedido.Title;
  Width = 380;
  Height = 150;
  cbImpressora = make<TComboBox>(this, "cbImpressora", this);
  cbImpressora->Style = csDropDownList;
  for (const std::string& nome : CurrentPrinterSink().Printers()) cbImpressora->Items.Add(nome);
  // Without printers there is no item 0 to select.
  if (cbImpressora->Items.Count() > 0) cbImpressora->SetItemIndex(0);
  Label1 = RotuloDe(this, "Label1", cbImpressora, "Impressora");
  edCopias = make<TEdit>(this, "edCopias", this);
  // Shows at least 1: a request for 0 copies opens with "1" in the field.
  edCopias->SetText(IntToStr(std::max(1, pedido.Copies)));
  Label2 = RotuloDe(this, "Label2", edCopias, "Cópias");
  ckVisualizar = make<TCheckBox>(this, "ckVisualizar", this);
  ckVisualizar->Caption = "Visualizar";
  ckVisualizar->SetChecked(pedido.Preview);
  // Starts unconfirmed, so closing the window without OK counts as a cancel.
  Escolha.Confirmed = false;
  Escolha.Copies = pedido.Copies;
  Escolha.Preview = pedido.Preview;
}

void TF_Configura_Impressora::B_OKClick(TObject*) {
  // Text that is not a number becomes 0 and fails the same test as a typed 0: " 3 " gives 3, while
  // "abc" or an empty field brings the warning.
  const int copias = StrToIntDef(Trim(edCopias->Text()), 0);
  if (copias < 1) {
    MessageDlg("Informe o número de cópias (1 ou mais).", mtWarning, {mbOK});
    edCopias->SetFocus();
    // The dialog stays open and Escolha is untouched until the number is valid.
    return;
  }
  Escolha.Confirmed = true;
  Escolha.PrinterName = cbImpressora->Text();
  Escolha.Copies = copias;
  Escolha.Preview = ckVisualizar->Checked();
  Close();
}

void TF_Configura_Impressora::B_CancelaClick(TObject*) {
  // Only the flag is reset; the other fields of Escolha mean nothing unless Confirmed is true.
  Escolha.Confirmed = false;
  Close();
}

namespace {

// The pages' texts, one a page (parted by form feeds).
std::vector<std::string> TextosDasPaginas(const std::string& texto) {
  std::vector<std::string> paginas;
  size_t inicio = 0;
  // There is one page more than there are form feeds: "a\fb" gives "a" and "b", "a\f" gives "a"
  // and an empty page, and an empty text gives one empty page.
  for (;;) {
    const size_t fim = texto.find('\f', inicio);
    paginas.push_back(texto.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
    if (fim == std::string::npos) return paginas;
    inicio = fim + 1;
  }
}

}  // namespace

TF_Visualiza_Impressao::TF_Visualiza_Impressao(TComponent* owner, const PreviewRequest& pedido)
    : TForm(owner), paginas_(TextosDasPaginas(pedido.Text)) {
  SetName("F_Visualiza_Impressao");
  Caption = pedido.Title.empty() ? "Visualização" : "Visualização - " + pedido.Title;
  Width = 800;
  Height = 600;
  TPanel* barra = Painel(this, "Panel_ToolBar", this, alTop);
  B_Imprime = BotaoToolBar(this, barra, "B_Imprime", "&Imprime", "Imprime as páginas");
  // Invisivel hides the button; any other value but Ativo shows it disabled.
  B_Imprime->SetVisible(pedido.PrintButton != TPreviewButton::Invisivel);
  B_Imprime->SetEnabled(pedido.PrintButton == TPreviewButton::Ativo);
  if (pedido.SetupButton && pedido.Setup) {
    B_Setup = BotaoToolBar(this, barra, "B_Setup", "&Configura", "Configura a impressora");
    // The callback is copied into the handler because pedido is only a reference and may be gone
    // by the time of the click.
    B_Setup->OnClick = [configura = pedido.Setup](TObject*) { configura(); };
  }
  B_Primeira = BotaoToolBar(this, barra, "B_Primeira", "Primeira", "Primeira página");
  B_Anterior = BotaoToolBar(this, barra, "B_Anterior", "Anterior", "Página anterior");
  B_Proxima = BotaoToolBar(this, barra, "B_Proxima", "Próxima", "Próxima página");
  B_Ultima = BotaoToolBar(this, barra, "B_Ultima", "Última", "Última página");
  B_Sair = BotaoToolBar(this, barra, "B_Sair", "&Sair", "Fecha a visualização");
  L_Status = Rotulo(this, "L_Status", barra, "");
  MemoPagina = make<TMemo>(this, "MemoPagina", this);
  RotuloDe(this, "Label1", MemoPagina, "Página");
  MemoPagina->Align = alClient;
  MemoPagina->ReadOnly = true;
  MemoPagina->WordWrap = false;
  // Records the wish to print and closes; the printing is left to whoever opened the preview.
  B_Imprime->OnClick = [this](TObject*) {
    Imprimiu = true;
    Close();
  };
  B_Primeira->OnClick = [this](TObject*) { MostraPagina(1); };
  B_Anterior->OnClick = [this](TObject*) { MostraPagina(pagina_ - 1); };
  B_Proxima->OnClick = [this](TObject*) { MostraPagina(pagina_ + 1); };
  B_Ultima->OnClick = [this](TObject*) { MostraPagina(static_cast<int>(paginas_.size())); };
  B_Sair->OnClick = [this](TObject*) { Close(); };
  // Comes last because it writes to the memo, the status label and the four navigation buttons
  // created above.
  MostraPagina(1);
}

void TF_Visualiza_Impressao::MostraPagina(int pagina) {
  const int total = static_cast<int>(paginas_.size());
  // Pages count from 1, hence the index pagina_ - 1 below. Buttons may ask for a page out of
  // range: of 3 pages, 4 becomes 3 and 0 becomes 1. The zero case is kept apart because clamp
  // needs its upper bound not below its lower one.
  pagina_ = total == 0 ? 0 : std::clamp(pagina, 1, total);
  MemoPagina->SetText(pagina_ == 0 ? std::string() : paginas_[pagina_ - 1]);
  L_Status->Caption = "Página " + IntToStr(pagina_) + " de " + IntToStr(total);
  // On the first page the two backward buttons are off, on the last the two forward ones; with a
  // single page all four are.
  B_Primeira->SetEnabled(pagina_ > 1);
  B_Anterior->SetEnabled(pagina_ > 1);
  B_Proxima->SetEnabled(pagina_ < total);
  B_Ultima->SetEnabled(pagina_ < total);
}

}  // namespace vorta
