/*
 * Lays out and previews a receipt for an advance on a cattle purchase, printed in two copies. The
 * constructor builds the whole layout once, with text handlers that fetch their values only while
 * the report is generated. Abre then supplies the advance and the order and loads the company, and
 * Visualiza shows the result, so they are called in that order. Both copies share the same
 * handlers and therefore show the same data.
 */
#include "livestock/settlement/U_RAdiantamentoRecibo.h"

#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"

namespace vorta {

// Points to the most recently constructed instance, or is null when that one has been destroyed.
TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo = nullptr;

namespace {

// The labels find these columns by alias, and some aliases differ from their content: "Filial"
// carries street and number, "Endereço" carries city and postal code, and FAX carries the
// telephone. Renaming one needs the same change in Monta.
const char* const kSqlEmpresaRecibo = R"sql(
SELECT /*PRG# 3362*/ E.RAZAO_SOCIAL, E.ENDERECO || ', ' || E.NUMERO "Filial",
       E.CIDADE || ' - ' || E.CEP "Endereço", E.CIDADE, E.TELEFONE FAX, E.CGC,
       E.INSCRICAO_ESTADUAL
  FROM VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

TF_RAdiantamentoRecibo::TF_RAdiantamentoRecibo(TComponent* owner) : TComponent(owner) {
  F_RAdiantamentoRecibo = this;
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresaRecibo);
  Extenso1 = make<TExtenso>(this, "Extenso1");
  ppReport1 = std::make_unique<TBandedReport>();
  // Comes last because Monta dereferences the report created just above.
  Monta();
}

TF_RAdiantamentoRecibo::~TF_RAdiantamentoRecibo() {
  // A later instance may have taken over the global pointer, and destroying this one must not
  // clear it.
  if (F_RAdiantamentoRecibo == this) F_RAdiantamentoRecibo = nullptr;
}

// Keeps pointers to the two datasets, not copies. They must stay alive, open and on the wanted
// records until the receipt has been generated, because the handlers read the current record at
// that time.
void TF_RAdiantamentoRecibo::Abre(TDataSet& Adiantamento, TDataSet& Ordem) {
  adiantamento_ = &Adiantamento;
  ordem_ = &Ordem;
  Q_Empresa->Close();
  // The company printed is the one on the order, whichever company the session is using.
  Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(Ordem.FieldByName("Empresa")->AsVariant());
  Q_Empresa->Open();
}

// Call it after Abre; until then the amount and the order's fields come out as empty text.
void TF_RAdiantamentoRecibo::Visualiza() { VisualizaRelatorio(*ppReport1); }

void TF_RAdiantamentoRecibo::Monta() {
  TBandedReport& r = *ppReport1;
  r.Name = "ppReport1";
  r.Title = "Recibo";
  r.MarginLeft = r.MarginTop = r.MarginRight = r.MarginBottom = 10;
  // The two copies are the page header (the first) and the detail (the
  // second), each laid out by the same hand.
  TReportBand& primeira = r.PageHeaderBand();
  TReportBand& segunda = r.DetailBand();
  // The logo handlers are stored in the report and run after Monta has returned, so what they
  // share is held by shared pointers and not by local variables.
  auto logotipos = std::make_shared<std::pair<TReportItem*, TReportItem*>>();
  auto carregado = std::make_shared<bool>(false);
  // Returns a handler for one company column. The column is read when the label is printed, so the
  // layout can be built before any company is loaded.
  auto empresa = [this](const char* campo) {
    return [this, campo](TReportItem&, std::string& t) {
      t = Q_Empresa->IsEmpty() ? std::string() : Q_Empresa->FieldByName(campo)->AsString();
    };
  };
  auto ordem = [this](const char* campo) {
    return [this, campo](TReportItem&, std::string& t) {
      t = ordem_ ? ordem_->FieldByName(campo)->AsString() : std::string();
    };
  };
  // Used for both places where the figure appears, so they cannot differ. An amount of 0.5 prints
  // with two decimals and a leading zero.
  auto valor = [this](TReportItem&, std::string& t) {
    t = adiantamento_ ? FormatFloat("##,###,##0.00", NumeroCampo(adiantamento_, "Valor"))
                      : std::string();
  };
  // Lays out one copy in the given band. The copy's number is appended to the item names, as in
  // ppValor1 and ppValor2, to keep them distinct within the report.
  auto via = [&](TReportBand& b, int n) {
    // Both copies need this height: the last row of labels starts at 127.
    b.Height = 135;
    const std::string s = std::to_string(n);
    // The item's address is kept for the logo, so the band must not relocate it when the labels
    // below are added.
    TReportItem& logo = b.Add(TItemKind::Image, "ppImage" + s, 0, 0, 40, 15);
    (n == 1 ? logotipos->first : logotipos->second) = &logo;
    b.AddLabel("ppLabelRecibo" + s, "Recibo", 80, 2, 40, 8);
    b.AddLabel("ppLabelValorRecebido" + s, "Valor Recebido", 150, 2);
    b.AddLabel("ppLabelSifrao" + s, "R$", 150, 8);
    b.AddLabel("ppValor" + s, "", 158, 8, 35).OnGetText = valor;
    b.AddLabel("ppLabelEmpresa" + s, "Empresa:", 0, 18);
    b.AddLabel("ppEmpresa" + s, "", 20, 18, 120).OnGetText = empresa("RAZAO_SOCIAL");
    b.AddLabel("ppLabelFilial" + s, "Filial:", 0, 23);
    b.AddLabel("ppFilial" + s, "", 20, 23, 120).OnGetText = empresa("Filial");
    b.AddLabel("ppEndereco" + s, "", 20, 28, 120).OnGetText = empresa("Endereço");
    b.AddLabel("ppLabelIE" + s, "Inscr. Est.", 0, 33);
    b.AddLabel("ppIE" + s, "", 20, 33, 40).OnGetText = empresa("INSCRICAO_ESTADUAL");
    b.AddLabel("ppLabelFone" + s, "Fone/Fax", 65, 33);
    b.AddLabel("ppFone" + s, "", 82, 33, 40).OnGetText = empresa("FAX");
    b.AddLabel("ppLabelCNPJ" + s, "CNPJ", 125, 33);
    b.AddLabel("ppCNPJ" + s, "", 135, 33, 50).OnGetText = empresa("CGC");
    b.AddLabel("ppLabelDeclaro" + s,
               "DECLARO, para os devidos fins de direito, ter recebido da firma", 0, 42);
    b.AddLabel("ppFirma" + s, "", 0, 48, 190).OnGetText = empresa("RAZAO_SOCIAL");
    b.AddLabel("ppLabelImportancia" + s, "a importância líquida de R$", 0, 54);
    b.AddLabel("ppValorImportancia" + s, "", 50, 54, 35).OnGetText = valor;
    // The amount in words comes from the same field as the figures, in capitals and between
    // parentheses.
    b.AddLabel("ppExtenso" + s, "", 0, 60, 190).OnGetText = [this](TReportItem&, std::string& t) {
      t = adiantamento_
              ? "(" + AnsiUpperCase(Extenso1->GetExtenso(NumeroCampo(adiantamento_, "Valor"))) + ")"
              : std::string();
    };
    b.AddLabel("ppLabelReferente" + s, "referente ao pagamento de:", 0, 66);
    b.AddLabel("ppLabelFuturas" + s, "adiantamento para compras futuras", 50, 66);
    b.AddLabel("ppLabelNegocio" + s, "relativo ao negócio de compra de gado de", 0, 72);
    b.AddLabel("ppPecuarista" + s, "", 70, 72, 120).OnGetText = ordem("Pecuarista");
    b.AddLabel("ppLabelIENumero" + s, "I.E. Nº", 0, 78);
    b.AddLabel("ppRG" + s, "", 15, 78, 50).OnGetText = ordem("RG_INSCRICAO");
    b.AddLabel("ppLabelUF" + s, "UF", 70, 78);
    b.AddLabel("ppUF" + s, "", 78, 78, 10).OnGetText = ordem("UF");
    b.AddLabel(
        "ppLabelVerdade" + s,
        "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber.",
        0, 86, 190);
    // Forms the place and date line together with the issue date, which stands at the same height
    // just to the right. The comma is printed even when no company was found.
    b.AddLabel("ppLocal" + s, "", 0, 96, 60).OnGetText = [this](TReportItem&, std::string& t) {
      t = (Q_Empresa->IsEmpty() ? std::string() : Q_Empresa->FieldByName("CIDADE")->AsString()) +
          ", ";
    };
    b.AddLabel("ppEmissao" + s, "", 60, 96, 60).OnGetText = ordem("Emissão");
    b.AddLabel("ppLabelAssinatura" + s, "Assinatura", 120, 106);
    b.AddLabel("ppLabelNome" + s, "Nome:", 0, 112);
    b.AddLabel("ppNome" + s, "", 20, 112, 120).OnGetText = ordem("Pecuarista");
    b.AddLabel("ppLabelEnderecoAss" + s, "Endereço:", 0, 117);
    b.AddLabel("ppPropriedade" + s, "", 20, 117, 120).OnGetText = ordem("Propriedade Rural");
    b.AddLabel("ppLabelCidade" + s, "Cidade:", 0, 122);
    b.AddLabel("ppCidade" + s, "", 20, 122, 120).OnGetText = ordem("Cidade");
    b.AddLabel("ppLabelCPF" + s, "CPF/CNPJ:", 0, 127);
    b.AddLabel("ppCPF" + s, "", 20, 127, 60).OnGetText = ordem("CPF_CNPJ");
    b.AddLabel("ppLabelVia" + s, n == 1 ? "1ª Via" : "2ª Via", 170, 127);
    if (n == 2) b.AddLabel("ppLabelCopia", "Cópia", 185, 127);
  };
  // Both calls must precede any run of the logo handler, as they fill in the two image pointers it
  // uses.
  via(primeira, 1);
  via(segunda, 2);
  // The company's logo goes into both copies once; a company without one
  // prints the receipt without images.
  auto carrega = [logotipos, carregado] {
    // Does nothing once a load was tried, or while the first copy's image is missing or hidden.
    if (*carregado || !logotipos->first || !logotipos->first->Visible) return;
    *carregado = true;
    // The flag is already set here, so a failed load is not tried again for the next band. A
    // standard exception is swallowed because the receipt is valid without its logo.
    try {
      if (auto imagem = LogotipoEmpresa()) {
        logotipos->first->Picture = *imagem;
        logotipos->second->Picture = *imagem;
      }
    } catch (const std::exception&) {
    }
  };
  // The handler hangs on the report and on both bands; the first event to reach it does the work
  // and the later ones return at the flag.
  r.BeforePrint = carrega;
  primeira.BeforeGenerate = carrega;
  segunda.BeforeGenerate = carrega;
}

}  // namespace vorta
