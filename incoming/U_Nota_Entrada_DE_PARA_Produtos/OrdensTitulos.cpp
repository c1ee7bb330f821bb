// The purchase orders an NF-e settles, the payable titles of a CT-e, the
// checks the save runs per item and the DANFE preview.
#include <algorithm>

#include "frame/RotinasBD.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

constexpr const char* kSqlUnidade = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :UNIDADE
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(TObject*) {
  // The pending orders of the issuer's CNPJ family, valued at the entry
  // date; the choice is the order's year "/" number, the key the list, the
  // items tab and the save compare.
  TDateTime entrada{};
  const std::string escolha = PesquisaOrdensCompraXML(
      CNPJEmitente, TryStrToDate(edt_Data->Text(), entrada) ? Variant(entrada) : Variant(),
      CodigoEmpresa);
  if (escolha.empty()) return;
  AdicionaOrdemCompra(escolha);
}

void TF_Nota_Entrada_DE_PARA_Produtos::AdicionaOrdemCompra(const std::string& AnoNumero) {
  Memo_OrdemCompra->Lines.Add(AnoNumero);
  AtualizaItensCompra();
  // The current row's warehouse and direct application follow the orders.
  if (!RxMemoryData->IsEmpty()) BuscaDadosMaterial();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(TObject*) {
  Memo_OrdemCompra->Lines.Clear();
  AtualizaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::ListaOrdensCompra() {
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaItensCompra() {
  ListaOrdensCompra();
  qryItensCompra->Close();
  qryItensCompra->Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos::verificaOrdemCompraDireta() {
  ordemCompraDireta = 0;
  if (Memo_OrdemCompra->Lines.Count() == 0) return;
  ListaOrdensCompra();
  ordemCompraDireta = OrdemCompraDiretaXML();
}

void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos() {
  if (TipoDocumentoXML != "CTe") return;
  auto regra = RegrasFreteTransportadoraXML(codFornec, CategoriaDigitada());
  const bool automatico =
      !regra->IsEmpty() && regra->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
  sbInserirTitulo->SetEnabled(!automatico);
  sbExcluirTitulo->SetEnabled(!automatico);
  cxGrid2DBTableView1->OptionsData.Editing = !automatico;
  RxMTitulos->EmptyTable();
  contadorTitulos_ = 0;
  if (automatico) return ParcelasTransportadora(*regra, false);
  TitulosDaCobrancaCTe(*regra);
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick(TObject*) {
  // The grid's pop-up reaches here too: a carrier rule's titles are the rule's.
  if (TipoDocumentoXML != "CTe" || !sbInserirTitulo->Enabled()) return;
  const TDateTime emissao = DataXML(DocXMLCTe.ide.dhEmi);
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(0.0));
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString("0");
  RxMTitulos->FieldByName("DataVencimento")
      ->SetValue(emissao.Value == 0 ? Variant() : Variant(emissao));
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  RxMTitulosfornecedorChange();
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(L_Remetente->Caption);
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbExcluirTituloClick(TObject*) {
  if (TipoDocumentoXML != "CTe" || !sbExcluirTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}

bool TF_Nota_Entrada_DE_PARA_Produtos::AlmoxarifadoPermitido(double Almoxarifado, double Material) {
  const std::string recusa = AlmoxarifadoNaoPermitidoXML(Almoxarifado, Material);
  if (recusa.empty()) return true;
  MessageDlg(recusa, mtInformation, {mbOK});
  return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::validaUnidadeMedida(const std::string& unidade_medida) {
  auto q = AbreQuery(kSqlUnidade, {{"UNIDADE", Variant(unidade_medida)}});
  if (q->Fields(0)->AsInteger() > 0) return;
  Application().MessageBox("Unidade de Medida informada não existe! Por Favor verifique!",
                           "Nota Entrada", MB_OK | MB_ICONINFORMATION);
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick(TObject*) {
  if (TipoDocumentoXML != "NFe") return;
  VisualizaDanfeXML(CodigoEmpresa, ChaveNFe);
}

}  // namespace vorta
