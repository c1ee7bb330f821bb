// The receipt of an advance, printed from its form: an A4 page with the
// order's parties, the advance as the form shows it and the payee's account,
// previewed on the screen.
#include <tuple>

#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "platform/report/Page.h"

namespace vorta {

namespace {

// Label and value items, each value named after its label.
struct Linha {
  // Name of the value item; its label item gets the same name plus "Rotulo", so "ppValor" goes
  // with "ppValorRotulo".
  const char* Nome;
  const char* Rotulo;
  double Top;
};

// Rows are 6 apart, with a wider gap from 42 to 50 between the order's parties and the advance. A
// new row also needs a line in the detail band's BeforePrint under the same name, or its value
// prints blank.
constexpr Linha kLinhasAdiantamento[] = {
    {"ppAssessor", "Assessor Pecuário:", 30},
    {"ppPecuarista", "Pecuarista:", 36},
    {"ppPropriedade", "Propriedade:", 42},
    {"ppDataPagamento", "Data Pagamentoto:", 50},
    {"ppLocal", "Local:", 56},
    {"ppTipo", "Tipo:", 62},
    {"ppValor", "Valor:", 68},
    {"ppEspecie", "Espécie Título:", 74},
    {"ppContaContabil", "Conta Contábil:", 80},
};

// These tops must stay inside the frame drawn from 88 to 136. The rows at 110 and 116 also hold
// the check digits.
constexpr Linha kLinhasFavorecido[] = {
    {"ppNome", "Nome:", 98},    {"ppBanco", "Banco:", 104},    {"ppAgencia", "Agência:", 110},
    {"ppConta", "Conta:", 116}, {"ppTipoConta", "Tipo:", 122}, {"ppCnpjCpf", "CNPJ/CPF:", 128},
};

// Joins code and name, as in "12 - Fazenda"; with both texts empty the separator still prints.
std::string CodigoNome(TField* codigo, TField* nome) {
  return codigo->AsString() + " - " + nome->AsString();
}

}  // namespace

// Builds the layout once, from the constructor, with empty values. The handlers capture the form,
// which owns the report, so the report must not be handed to anything that outlives the form.
void TF_OrdemCompraAdiantamento::MontaRecibo() {
  rbRecibo = std::make_unique<TBandedReport>();
  TBandedReport& r = *rbRecibo;
  r.Name = "rbRecibo";
  r.Title = "Adiantamento Ordem Compra Matéria-Prima";
  r.PaperName = "A4";
  r.BeforePrint = [this] {
    // The company's logo, once; a company without one prints without it.
    if (logoCarregado_) return;
    // Set before the load, so a company without a logo is not asked for it again at the next
    // printing. A logo changed meanwhile shows only in a newly created form.
    logoCarregado_ = true;
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa())
      rbRecibo->FindItem("ppLogotipo")->Picture = *logo;
  };

  TReportBand& d = r.DetailBand();
  d.Height = 150;
  d.Add(TItemKind::Image, "ppLogotipo", 0, 0, 30, 15);
  TReportItem& titulo =
      d.AddLabel("ppTitulo", "Adiantamento Ordem Compra Matéria-Prima", 40, 2, 120, 7);
  titulo.Font.Size = 14;
  titulo.Font.Bold = true;
  d.AddLabel("ppLblOrdem", "Adiantamento da Ordem de Compra:", 40, 12, 70);
  d.AddLabel("ppOrdem", "", 112, 12, 40).Font.Bold = true;
  d.AddLine("ppLinha1", 0, 24, r.PrintableWidth());
  for (const Linha& l : kLinhasAdiantamento) {
    d.AddLabel(std::string(l.Nome) + "Rotulo", l.Rotulo, 0, l.Top, 40).Font.Bold = true;
    d.AddLabel(l.Nome, "", 42, l.Top, 150);
  }
  TReportItem& caixa = d.Add(TItemKind::Shape, "ppCaixaFavorecido", 0, 88, r.PrintableWidth(), 48);
  caixa.Shape = TShapeKind::Rectangle;
  d.AddLabel("ppLblFavorecido", "Favorecido", 2, 90, 40).Font.Bold = true;
  for (const Linha& l : kLinhasFavorecido) {
    d.AddLabel(std::string(l.Nome) + "Rotulo", l.Rotulo, 2, l.Top, 30).Font.Bold = true;
    // The value ends at 124 (34 + 90), which leaves the column from 130 on free for the check
    // digits.
    d.AddLabel(l.Nome, "", 34, l.Top, 90);
  }
  // The tops repeat those of ppAgencia and ppConta, so each digit prints beside its number; move
  // them together.
  for (const auto& [nome, left, top] :
       {std::tuple{"ppDigitoAgencia", 130.0, 110.0}, std::tuple{"ppDigitoConta", 130.0, 116.0}}) {
    d.AddLabel(std::string(nome) + "Rotulo", "Dígito:", left, top, 15).Font.Bold = true;
    d.AddLabel(nome, "", left + 16, top, 20);
  }
  // Fills the values at print time from the current order and advance, so one layout serves every
  // printing. Items are found by name, so each name must match one added above. Date, amount,
  // species and CNPJ/CPF come from the controls, to print with the text the form shows.
  d.BeforePrint = [this] {
    TQuery* ordem = Ordem();
    TQuery* a = Adiantamento();
    auto o = [ordem](const char* nome) { return ordem->FieldByName(nome); };
    auto c = [a](const char* nome) { return a->FieldByName(nome); };
    auto poe = [this](const char* item, const std::string& texto) {
      rbRecibo->FindItem(item)->Caption = texto;
    };
    poe("ppOrdem", o("Número Ordem Compra")->AsString());
    poe("ppAssessor", CodigoNome(o("Código Assessor"), o("Assessor Pecuário")));
    poe("ppPecuarista", CodigoNome(o("Código Pecuarista"), o("Pecuarista")));
    poe("ppPropriedade", CodigoNome(o("ID_PROPRIEDADE_RURAL"), o("Propriedade Rural")));
    poe("ppDataPagamento", DBEdit1->Text());
    poe("ppLocal", CodigoNome(c("CODIGO_EMPRESA_LOCAL"), c("RAZAO_SOCIAL_EMPRESA")));
    poe("ppTipo", c("Tipo")->AsString());
    poe("ppValor", DBEditValor->Text());
    poe("ppEspecie", DBLookupEspecieTitulo->Text());
    poe("ppContaContabil", CodigoNome(c("CODIGO_EMPENHO"), c("DESCRICAO_EMPENHO")));
    poe("ppNome", c("Favorecido")->AsString());
    poe("ppBanco", CodigoNome(c("Banco"), c("Nome Banco")));
    poe("ppAgencia", c("Agência")->AsString());
    poe("ppDigitoAgencia", c("DIGITO_AGENCIA")->AsString());
    poe("ppConta", c("Conta Corrente")->AsString());
    poe("ppDigitoConta", c("DIGITO_CONTA_CORRENTE")->AsString());
    // The index is below zero when no kind is chosen, and the line then prints empty. Index 1
    // prints "Conta Poupança", the caption rather than the stored "2".
    const int tipoConta = DBRadioGroupTipoConta->ItemIndex();
    poe("ppTipoConta", tipoConta >= 0 && tipoConta < DBRadioGroupTipoConta->Items.Count()
                           ? DBRadioGroupTipoConta->Items.Get(tipoConta)
                           : std::string());
    poe("ppCnpjCpf", edtCnpjCpf->Text());
  };

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 12;
  rodape.AddLine("ppLinhaRodape", 0, 0, r.PrintableWidth());
  rodape.AddLabel("ppSistema", "Vorta - Sistemas Corporativos", 0, 2, 70);
  rodape.AddLabel("ppUsuario", "", 72, 2, 40);
  rodape.AddLabel("ppLblEmissao", "Emissão", 114, 2, 16);
  rodape.AddSystemVar("ppEmissao", TSystemVar::PrintDateTime, 130, 2, 40);
  rodape.AddSystemVar("ppPagina", TSystemVar::PageNo, 175, 2, 15);
  // Read at print time, so the footer names the user who prints.
  rodape.BeforePrint = [this] { rbRecibo->FindItem("ppUsuario")->Caption = UsuarioAtual(); };
}

// ExecutaOnExit runs first, as it does before saving. The receipt reads the fields as they stand,
// so an advance not yet saved can be printed; afterwards the record is put back into editing.
void TF_OrdemCompraAdiantamento::B_ImprimirClick(TObject*) {
  ExecutaOnExit();
  VisualizaRelatorio(*rbRecibo);
  EditaAdiantamento();
}

}  // namespace vorta
