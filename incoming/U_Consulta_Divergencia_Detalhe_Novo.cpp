/*
 * Lists the divergences of one note in a read-only grid. The constructor wires query, data source
 * and grid view together without choosing a note; AbreDivergencias supplies the note and opens the
 * query, so it must run before the form is shown. Showing the form only moves the focus and does
 * not reload anything.
 */
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"

#include <utility>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo = nullptr;

namespace {

// A divergence taken into a purchase occurrence is answered in the console,
// not here.
constexpr const char* kSqlDivergenciasDivergenciaDetalheNovo = R"sql(
SELECT DESCRICAO OCORRENCIA, VALOR_A, VALOR_B, TIPO
  FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND SITUACAO <> 'R'
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM OI
                    WHERE OI.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)
 ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA
)sql";

}  // namespace

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner)
    : TF_Single_Form(owner) {
  SetName("F_Consulta_Divergencia_Detalhe_Novo");
  Caption = "Detalhes Divergências";
  // The creation order follows the dependencies: the data source needs the query, and the view
  // needs the data source.
  Q_Compra = QueryDaTela(this, "Q_Compra", kSqlDivergenciasDivergenciaDetalheNovo);
  DS_Compra = FonteDe(this, "DS_Compra", Q_Compra);
  grdDivergencias = make<TcxGrid>(this, "grdDivergencias", this);
  grdDivergencias->Align = alClient;
  view_Divergencias = make<TcxGridDBTableView>(this, "view_Divergencias");
  view_Divergencias->DataController.SetDataSource(DS_Compra);
  view_Divergencias->OptionsData.Editing = false;
  Coluna(view_Divergencias, "TIPO", "Tipo");
  Coluna(view_Divergencias, "OCORRENCIA", "Ocorrência");
  Coluna(view_Divergencias, "VALOR_A", "Valor A");
  Coluna(view_Divergencias, "VALOR_B", "Valor B");
  // The view appears only once it is attached to a level of the grid.
  grdDivergencias->AddLevel(view_Divergencias);
}

TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() {
  // The global is cleared only when it points to this instance, so destroying another one leaves
  // it intact.
  if (F_Consulta_Divergencia_Detalhe_Novo == this) F_Consulta_Divergencia_Detalhe_Novo = nullptr;
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // The guard avoids an error from focusing a grid that is hidden or disabled.
  if (grdDivergencias->CanFocus()) grdDivergencias->SetFocus();
}

void TF_Consulta_Divergencia_Detalhe_Novo::AbreDivergencias(
    const Variant& sequencial_nota_entrada) {
  // Closing first drops the previous note's rows, which lets one form instance serve note after
  // note. A Null note matches no row and gives an empty list.
  Q_Compra->Close();
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(sequencial_nota_entrada);
  Q_Compra->Open();
}

}  // namespace vorta
