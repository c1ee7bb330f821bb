// The code searches of the grids: the buttons of the PARA columns, of the
// warehouse and receiving unit, of a title's supplier, and F3.
#include "frame/Rotinas.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The item columns with a search, and its kind.
const std::pair<const char*, int> kPesquisasColunas[] = {
    {"ProdutoPara", 0}, {"CfopPara", 1},           {"IcmsPara", 2},        {"IpiPara", 3},
    {"CofinsPara", 4},  {"CodigoAlmoxarifado", 5}, {"UnidadeMaterial", 7},
};

}  // namespace

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3::PesquisaCodigo(int Tipo) {
  if (Tipo < 0 || Tipo > 10) return {};
  TPesquisaMapeamento c;
  c.Empresa = ValorOuZero(Dados->codEmpresa);
  c.Material = RxMemoryData->IsEmpty()
                   ? -1
                   : StrToFloatDef(RxMemoryData->FieldByName("ProdutoPara")->AsString(), -1);
  c.Fornecedor = codigo_fornecedor;
  c.DentroDoEstado = UF == UfEmpresa;
  if (Tipo == 0) {
    // The orders named in the list, one a line, offer their materials first.
    std::vector<std::string> linhas;
    for (int i = 0; i < Memo_OrdemCompra->Lines.Count(); ++i)
      linhas.push_back(Memo_OrdemCompra->Lines[i]);
    ListaOrdensCompraXML(linhas);
    c.ComOrdens = !Trim(Memo_OrdemCompra->Lines.Text()).empty();
  } else if (Tipo == 1) {
    DefineRegraCFOP();
    c.RegraCfop = TipoDocumento == "NFe" ? ExisteRegraNFE : ExisteRegraCTE;
    c.DigitoCfop = DigitoRegraCFOP();
  }
  return PesquisaMapeamentoXML(Tipo, c);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::PesquisaColuna(const std::string& Campo) {
  if (RxMemoryData->IsEmpty()) return;
  for (auto [campo, tipo] : kPesquisasColunas) {
    if (Campo != campo) continue;
    const std::string escolha = PesquisaCodigo(tipo);
    if (escolha.empty()) return;
    TMemTable* r = RxMemoryData;
    EscreveCampo(Campo, escolha);
    if (Campo == "UnidadeMaterial" && !r->FieldByName("ProdutoPara")->AsString().empty())
      AtualizaFatorConversao(r->FieldByName("ProdutoPara")->AsString(), escolha);
    // The warehouse waits in the line for the clerk's next cell.
    if (Campo != "CodigoAlmoxarifado" && r->State() != dsBrowse) r->Post();
    if (Campo == "ProdutoPara" && r->FieldByName("AplicacaoDireta")->AsInteger() == 1 &&
        !RxMemoryOrdemCompra->IsEmpty())
      GeraDistribuicaoMaterial(escolha);
    return;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1EditKeyDown(TObject*, Word& Key,
                                                                               TShiftState) {
  if (Key != VK_F3) return;
  TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->FocusedColumn();
  if (!coluna || !coluna->Properties.OnButtonClick) return;
  const std::string campo = coluna->DataBinding.FieldName;
  // On a CT-e only the PARA codes search by F3; the other columns by their
  // button.
  const bool para = campo == "ProdutoPara" || campo == "CfopPara" || campo == "IcmsPara" ||
                    campo == "IpiPara" || campo == "CofinsPara";
  if (TipoDocumento != "NFe" && !para) return;
  PesquisaColuna(campo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(
    TObject*) {
  PesquisaColuna("ProdutoPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(
    TObject*) {
  PesquisaColuna("CfopPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(
    TObject*) {
  PesquisaColuna("IcmsPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(
    TObject*) {
  PesquisaColuna("IpiPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(
    TObject*) {
  PesquisaColuna("CofinsPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::
    cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(TObject*) {
  PesquisaColuna("CodigoAlmoxarifado");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3::
    cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(TObject*) {
  PesquisaColuna("UnidadeMaterial");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaPesquisas() {
  using Botao = void (TF_Nota_Entrada_DE_PARA_Produtos_V3::*)(TObject*);
  const std::pair<const char*, Botao> botoes[] = {
      {"ProdutoPara",
       &TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column2PropertiesButtonClick},
      {"CfopPara",
       &TF_Nota_Entrada_DE_PARA_Produtos_V3::cxGrid1DBBandedTableView1Column8PropertiesButtonClick},
      {"IcmsPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                       cxGrid1DBBandedTableView1Column10PropertiesButtonClick},
      {"IpiPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                      cxGrid1DBBandedTableView1Column12PropertiesButtonClick},
      {"CofinsPara", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                         cxGrid1DBBandedTableView1Column14PropertiesButtonClick},
      {"CodigoAlmoxarifado", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                                 cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick},
      {"UnidadeMaterial", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                              cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick},
      {"NotaRemessa", &TF_Nota_Entrada_DE_PARA_Produtos_V3::
                          cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick},
  };
  for (auto [campo, botao] : botoes)
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Properties.OnButtonClick =
        [this, botao](TObject* s, int) { (this->*botao)(s); };
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGrid1DBBandedTableView1EditKeyDown(s, k, sh);
  };
  TcxGridDBColumn* fornecedor = cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor");
  fornecedor->Properties.OnButtonClick = [this](TObject*, int) {
    if (RxMTitulos->IsEmpty()) return;
    const std::string codigo = PesquisaCodigo(6);
    if (codigo.empty()) return;
    RxMTitulos->Edit();
    RxMTitulos->FieldByName("Fornecedor")->SetAsString(codigo);
    RxMTitulosfornecedorChange();
  };
  cxGrid2->OnKeyDown = [this, fornecedor](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && cxGrid2DBTableView1->FocusedColumn() == fornecedor)
      fornecedor->Properties.OnButtonClick(fornecedor, 0);
  };
}

}  // namespace vorta
