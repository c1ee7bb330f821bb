// A CT-e's payable titles: the freight invoice of the document, or the
// instalments of the carrier's payment rules; titles added and removed by
// hand; the supplier of a title.
#include "frame/RotinasBD.h"
#include "frame/RotinasNumeros.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlRazaoSocialFornecedor = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3::TitulosCTe(const Variant& Categoria, bool Regeneracao) {
  TQuery* q = Q_VerificaTransportadora;
  q->Close();
  q->ParamByName("codigo_fornecedor").SetValue(Variant(codFornec));
  q->ParamByName("sequencial_categoria_entrada").SetValue(Categoria);
  q->Open();
  const bool automatico =
      !q->IsEmpty() && q->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
  // Titles the carrier's rules make are not the clerk's to change.
  sbInserirTitulo->SetEnabled(!automatico);
  sbExcluirTitulo->SetEnabled(!automatico);
  if (Regeneracao) cxGrid2DBTableView1->OptionsData.Editing = !automatico;
  // The first show names the issuer; the regeneration the carrier (nobody
  // when the supplier is none).
  const std::string razao = !Regeneracao   ? NomeEntidade
                            : q->IsEmpty() ? std::string()
                                           : q->FieldByName("RAZAO_SOCIAL")->AsString();
  if (!automatico) {
    // The instalments after the invoice split its value, each with its own
    // value and due date; an invoice without instalments is one title of
    // its original value. Taking both would bill the freight twice, and an
    // instalment read for a value it does not carry would be a title of
    // nothing.
    const TCobrancaXML& cobr = DocXMLCTe.cobr;
    if (!cobr.TemFatura) return;
    const Variant emissao = DataOuNula(DataEmissao);
    if (cobr.dup.empty()) AdicionaTitulo(ValorOuNulo(cobr.fat.vOrig), NumeroNota, emissao, razao, 0);
    for (const TDuplicataXML& dup : cobr.dup) {
      const Variant vencimento = DataOuNula(DataTextoXML(dup.dVenc));
      AdicionaTitulo(ValorOuNulo(dup.vDup), NumeroNota, vencimento.IsNull() ? emissao : vencimento,
                     razao, 0);
    }
    return;
  }
  // Each instalment its share of the total, rounded half away from zero;
  // the closing one takes the rest (at the first show only when the carrier
  // approves by instalment).
  const double total = ValorTextoXML(ValorTotal);
  const TDateTime emissao = StrToDate(DataEmissao);
  double acumulado = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string criterio = q->FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString();
    const int numero = q->FieldByName("NUMERO")->AsInteger();
    const int ultima = q->FieldByName("ULTIMA_PARCELA")->AsInteger();
    const bool fecha = numero == ultima && (Regeneracao || criterio == "S");
    double valor;
    if (fecha) {
      valor = total - acumulado;
    } else {
      valor = ArredondaBanco(2, q->FieldByName("PERCENTUAL")->AsFloat() * total / 100);
      acumulado += valor;
    }
    if (valor <= 0) continue;
    const bool aprovado = numero == 1 && ultima > 1 && (Regeneracao || criterio == "S");
    AdicionaTitulo(Variant(valor), NumeroNota,
                   Variant(TDateTime(emissao + q->FieldByName("DIAS_VENCIMENTO")->AsFloat())),
                   razao, aprovado ? 1 : 0);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::geraTitulosAutomaticos() {
  if (TipoDocumento != "CTe") return;
  cxGrid2DBTableView1->OptionsData.Editing = true;
  sbInserirTitulo->SetEnabled(true);
  sbExcluirTitulo->SetEnabled(true);
  RxMTitulos->EmptyTable();
  contadorTitulos_ = 0;
  TitulosCTe(Variant(StrToFloatDef(Trim(edt_CategoriaEntrada->Text()), 0)), true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::sbInserirTituloClick(TObject*) {
  if (TipoDocumento != "CTe") return;
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(0.0));
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString("0");
  RxMTitulos->FieldByName("DataVencimento")->SetValue(DataOuNula(DataEmissao));
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(L_Remetente->Caption);
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::sbExcluirTituloClick(TObject*) {
  if (TipoDocumento != "CTe" || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMTitulosfornecedorChange() {
  TField* fornecedor = RxMTitulos->FieldByName("Fornecedor");
  if (fornecedor->IsNull() || Trim(fornecedor->AsString()).empty()) return;
  auto q = AbreQuery(kSqlRazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor->Value()}});
  if (q->IsEmpty()) {
    Application().MessageBox("Fornecedor não existe!", "Títulos", MB_ICONINFORMATION);
    Abort();
  }
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(q->Fields(0)->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaEdicaoTitulos() {
  sbInserirTitulo = make<TButton>(this, "sbInserirTitulo", pTituloPagar);
  sbInserirTitulo->Caption = "Inclui Titulo";
  sbInserirTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo = make<TButton>(this, "sbExcluirTitulo", pTituloPagar);
  sbExcluirTitulo->Caption = "Exclui Titulo";
  sbExcluirTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };
  PopupTitulosMapeamentoXML(
      this, cxGrid2, [this](TObject* s) { sbInserirTituloClick(s); },
      [this](TObject* s) { sbExcluirTituloClick(s); });
  TcxGridDBTableView* v = cxGrid2DBTableView1;
  v->OptionsData.Editing = true;
  for (const char* campo : {"Fornecedor", "DataVencimento", "Valor"})
    v->GetColumnByFieldName(campo)->Options.Editing = true;
  // A code that is no supplier's is not kept.
  v->GetColumnByFieldName("Fornecedor")->Properties.OnValidate = [this](TObject*,
                                                                        const std::string& texto) {
    if (Trim(texto).empty()) return;
    auto q = AbreQuery(kSqlRazaoSocialFornecedor,
                       {{"CODIGO_FORNECEDOR", Variant(StrToFloatDef(Trim(texto), -1))}});
    if (q->IsEmpty()) {
      Application().MessageBox("Fornecedor não existe!", "Títulos", MB_ICONINFORMATION);
      Abort();
    }
  };
  v->GetColumnByFieldName("Fornecedor")->Properties.OnChange = [this](TObject*) {
    RxMTitulosfornecedorChange();
  };
}

}  // namespace vorta
