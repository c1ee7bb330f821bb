// The payable titles grid: the clerk corrects a proposed title's supplier,
// due date and value; an advance already paid is shown, never edited.
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

namespace {

constexpr const char* kSqlRazaoSocialFornecedor = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaEdicaoTitulos() {
  TMemTable* t = RxMTitulos;
  t->Close();
  t->AddCalculatedField("AdiantamentoDescricao", ftString, 40);
  t->OnCalcFields = [](TDataSet& d) {
    d.FieldByName("AdiantamentoDescricao")
        ->SetAsString(d.FieldByName("Adiantamento")->AsInteger() == 1 ? "Adiantamento" : "");
  };
  t->Open();
  t->FieldByName("Valor")->DisplayFormat = "###,###,###,##0.00";

  TcxGridDBTableView* v = viewTitulos;
  v->OptionsData.Editing = true;
  Coluna(v, "AdiantamentoDescricao", "Observação");
  Coluna(v, "Adiantamento", "Adiantamento")->Visible = false;
  // Advances are told apart by their blue text.
  v->OnCustomDrawCell = [](TcxGridDBTableView* g, int linha, TcxGridDBColumn*, TcxCellStyle& estilo,
                           bool&) {
    estilo.TextColor =
        g->CellValue(linha, g->GetColumnByFieldName("Adiantamento")).AsString() == "1"
            ? clBlue
            : clWindowText;
  };
  for (const char* campo : {"Fornecedor", "DataVencimento", "Valor"}) {
    TcxGridDBColumn* c = v->GetColumnByFieldName(campo);
    c->Options.Editing = true;
    c->Properties.OnValidate = [this](TObject* s, const std::string&) {
      cxGrid2DBTableView1InitEdit(s);
    };
  }
  TcxGridDBColumn* fornecedor = v->GetColumnByFieldName("Fornecedor");
  // A supplier the plant does not have is refused as it is typed: the row
  // keeps the one it had, with its name.
  fornecedor->Properties.OnValidate = [this](TObject* s, const std::string& texto) {
    cxGrid2DBTableView1InitEdit(s);
    if (!Trim(texto).empty() &&
        AbreQuery(kSqlRazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", Variant(Trim(texto))}})
            ->IsEmpty())
      throw Exception("Fornecedor não existe!");
  };
  fornecedor->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid2DBTableView1FornedeorPropertiesButtonClick(s);
  };
  fornecedor->Properties.OnChange = [this](TObject*) { RxMTitulosfornecedorChange(); };
  // F3 searches the supplier as its button does.
  cxGridTitulos->OnKeyDown = [this, fornecedor](TObject* s, Word& Key, TShiftState) {
    if (Key == 114 && viewTitulos->FocusedColumn() == fornecedor)
      cxGrid2DBTableView1FornedeorPropertiesButtonClick(s);
  };
  auto* menu = make<TPopupMenu>(this, "PopupTitulos");
  menu->Add(MakeMenuItem(this, "AdicionaTitulo1", "&Adiciona", TextToShortCut("Ins"),
                         [this](TObject* s) { sbInserirTituloClick(s); }));
  menu->Add(MakeMenuItem(this, "ExcluiTitulo1", "&Exclui", TextToShortCut("Ctrl+Del"),
                         [this](TObject* s) { sbExcluirTituloClick(s); }));
  cxGridTitulos->PopupMenu = menu;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1InitEdit(TObject*) {
  // An advance is a title already paid: its row stays as it came.
  if (!RxMTitulos->IsEmpty() && RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1) Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(
    TObject* Sender) {
  if (RxMTitulos->IsEmpty() || !viewTitulos->OptionsData.Editing) return;
  cxGrid2DBTableView1InitEdit(Sender);
  const std::string codigo = PesquisaValor(6);
  if (codigo.empty()) return;
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("Fornecedor")->SetAsString(codigo);
  RxMTitulosfornecedorChange();
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange() {
  TField* fornecedor = RxMTitulos->FieldByName("Fornecedor");
  if (fornecedor->IsNull()) return;
  auto q = AbreQuery(kSqlRazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor->Value()}});
  if (q->IsEmpty()) throw Exception("Fornecedor não existe!");
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(q->Fields(0)->AsString());
}

}  // namespace vorta
