/*
 * Runs the edit screen for one species row of a note. The controls bind to DS_Especie, which gets
 * the row's dataset when the form is shown. FormShow reads whether the note's category is a
 * complement's and keeps the answer in vCategoriaNFComplemento, which then decides whether the
 * total is typed or computed and whether a zero quantity may be saved. A species can be searched
 * or typed, and both paths fill the description beside the code. The note comes from
 * F_ItemFaturamentoDetalhe, the settlement and company from F_FaturamentoDetalhe, so both forms
 * must exist first.
 */
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// NVL makes a category without the flag count as 0, the same answer FormShow uses when no category
// row is found.
const char* const kSqlCategoria = R"sql(
SELECT NVL(nota_complemento, 0) "Categoria NF Complemento" FROM vorta_mat.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

// The species of the settlement's lots, then the company's young bull.
const char* const kSqlPesquisaEspecieComplemento = R"sql(
SELECT LP.ID_ESPECIE_GADO_NOTA "Código", E.DESCRICAO "Descrição", 0 "Incentivo Precoce"
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
 WHERE AL.ID_ACERTO = :ID_ACERTO
 GROUP BY LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO
UNION ALL
SELECT P.ID_ESPECIE_GADO_NOVILHO, E.DESCRICAO, 1
  FROM VORTA_PEC.PARAMETROS P JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOVILHO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// One species of the search above, by its code.
const char* const kSqlEspecieDoCodigo = R"sql(
SELECT X.* FROM (
SELECT LP.ID_ESPECIE_GADO_NOTA "Código", E.DESCRICAO "Descrição", 0 "Incentivo Precoce"
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = LP.ID_ESPECIE_GADO_NOTA
 WHERE AL.ID_ACERTO = :ID_ACERTO
 GROUP BY LP.ID_ESPECIE_GADO_NOTA, E.DESCRICAO
UNION ALL
SELECT P.ID_ESPECIE_GADO_NOVILHO, E.DESCRICAO, 1
  FROM VORTA_PEC.PARAMETROS P JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOVILHO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
) X WHERE X."Código" = :CODIGO
)sql";

}  // namespace

TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::
    TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes do Acerto - Notas Fiscais - Espécie Complementadas";
  DS_Especie = make<TDataSource>(this, "DS_Especie");
  Rotulo(this, "lblEspecie", this, "Espécie");
  DBEditEspecie = CampoDB(this, "DBEditEspecie", this, DS_Especie, "ID_ESPECIE_GADO");
  SpeedButtonEspecie = Botao(this, "SpeedButtonEspecie", this, "", "Pesquisa Espécie");
  SpeedButtonEspecie->OnClick = [this](TObject*) { PesquisaEspecie(); };
  LigaF3(DBEditEspecie, SpeedButtonEspecie);
  // Enter in the code field opens the search too, but not while the button is disabled.
  DBEditEspecie->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_RETURN && SpeedButtonEspecie->Enabled()) SpeedButtonEspecie->Click();
  };
  DBEditEspecie->OnExit = [this](TObject* s) { DBEditEspecieExit(s); };
  DBEditDescricao = TextoDB(this, "DBEditDescricao", this, DS_Especie, "DESCRICAO_ESPECIE");
  Rotulo(this, "lblQuantidade", this, "Quantidade");
  DBEditQuantidade = CampoDB(this, "DBEditQuantidade", this, DS_Especie, "QUANTIDADE");
  LabelUnitario = Rotulo(this, "lblUnitario", this, "Valor Unitário");
  DBEditUnitario = CampoDB(this, "DBEditUnitario", this, DS_Especie, "VALOR_UNITARIO");
  Rotulo(this, "lblTotal", this, "Valor Total");
  DBEditTotal = CampoDB(this, "DBEditTotal", this, DS_Especie, "VALOR_TOTAL");
  // Leaving either factor recomputes the total. MainTable is tested because the handlers are set
  // before the form has a dataset.
  for (TDBEdit* e : {DBEditQuantidade, DBEditUnitario})
    e->OnExit = [this](TObject*) {
      if (MainTable) CalculaValorTotalEspecie(*MainTable);
    };
  FirstTabField = DBEditEspecie;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormShow(TObject* Sender) {
  // The controls were bound to DS_Especie in the constructor; from here on they show the row being
  // edited.
  DS_Especie->SetDataSet(MainTable);
  TF_DetailGrid5::FormShow(Sender);
  TQuery* nota = F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
  // A note with a null category matches no row, so the flag becomes 0 and the quantity rules for
  // ordinary notes apply.
  auto q = AbreQuery(kSqlCategoria, {{"sequencial_categoria_entrada",
                                      nota->FieldByName("CATEGORIA_NOTA_PROPRIA")->AsVariant()}});
  vCategoriaNFComplemento =
      q->IsEmpty() ? 0 : static_cast<int>(NumeroCampo(q.get(), "Categoria NF Complemento"));
  // Under a complement category the amount is the typed total, so both factors are zeroed on each
  // showing, for an existing row too. The calculation below then returns early and leaves a stored
  // total as it was.
  if (vCategoriaNFComplemento == 1) {
    MainTable->FieldByName("QUANTIDADE")->SetValue(Variant(0));
    MainTable->FieldByName("VALOR_UNITARIO")->SetValue(Variant(0));
    DBEditTotal->ReadOnly = false;
    CalculaValorTotalEspecie(*MainTable);
  } else {
    // Just a new row starts with quantity 1; an existing row keeps the quantity it was saved with.
    if (MainTable->State() == dsInsert) MainTable->FieldByName("QUANTIDADE")->SetValue(Variant(1));
    DBEditQuantidade->SetEnabled(true);
    DBEditTotal->ReadOnly = true;
  }
}

// Computes the total from whole animals: the quantity is cut to an integer, so 3.9 at 100.00 gives
// 3 x 100.00 = 300.00.
void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::CalculaValorTotalEspecie(
    TDataSet& ds) {
  // A field can be left while the row is merely being viewed, and that must not write to it.
  if (!ds.Editing()) return;
  const double quantidade =
      static_cast<long long>(ValorOuZero(ds.FieldByName("QUANTIDADE")->Value()));
  const double unitario = ValorOuZero(ds.FieldByName("VALOR_UNITARIO")->Value());
  // Both factors at zero mean that the total was typed by hand; going on would replace it with 0.
  if (vCategoriaNFComplemento == 1 && quantidade == 0 && unitario == 0) return;
  if (quantidade != 0) {
    ds.FieldByName("VALOR_TOTAL")->SetValue(Variant(quantidade * unitario));
    LabelUnitario->Caption = "Valor Unitário";
  } else {
    // Without a quantity the unit value is itself the amount: quantity 0 and 250.00 store a total
    // of 250.00, and the label changes to match.
    ds.FieldByName("VALOR_TOTAL")->SetValue(Variant(unitario));
    LabelUnitario->Caption = "Valor";
  }
}

// Offers the species of this settlement's lots plus the company's young bull. A cancelled search
// returns null and leaves the row untouched.
void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::PesquisaEspecie() {
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaEspecieComplemento, 1, "", pgWordSearch, 1, 2,
      {{"ID_ACERTO", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()},
       {"CODIGO_EMPRESA", F_FaturamentoDetalhe->Empresa()}});
  if (escolhido.IsNull()) return;
  MainTable->FieldByName("ID_ESPECIE_GADO")->SetValue(escolhido);
  MainTable->FieldByName("DESCRICAO_ESPECIE")
      ->SetValue(
          BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", escolhido));
}

// Checks a typed code against the same species the search offers. A code outside them stays in the
// field but its description is cleared, because descricao starts null and is filled on a match
// alone.
void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieExit(TObject*) {
  if (!MainTable || !MainTable->Editing()) return;
  const double codigo = ValorOuZero(MainTable->FieldByName("ID_ESPECIE_GADO")->Value());
  Variant descricao;
  if (codigo != 0) {
    auto q = AbreQuery(
        kSqlEspecieDoCodigo,
        {{"ID_ACERTO", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()},
         {"CODIGO_EMPRESA", F_FaturamentoDetalhe->Empresa()},
         {"CODIGO", Variant(codigo)}});
    if (!q->IsEmpty()) descricao = q->FieldByName("Descrição")->AsVariant();
  }
  MainTable->FieldByName("DESCRICAO_ESPECIE")->SetValue(descricao);
}

// A row passes with a complement category, with a quantity above zero, or when the note's type is
// "C". Any other row gets the warning and is refused.
bool TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::ValidaQuantidadeEspecie() {
  if (vCategoriaNFComplemento == 1 || NumeroCampo(MainTable, "QUANTIDADE") > 0) return true;
  if (F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal->FieldByName("TIPO_NOTA")->AsString() == "C")
    return true;
  Application().MessageBox(
      "Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento",
      "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

// The check comes before the base class saves, so a refused row stays unsaved and can be
// corrected.
void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_GravaClick(TObject* Sender) {
  if (!ValidaQuantidadeEspecie()) return;
  TF_DetailGrid5::B_GravaClick(Sender);
}

}  // namespace vorta
