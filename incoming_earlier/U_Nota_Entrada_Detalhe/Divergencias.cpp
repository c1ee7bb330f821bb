// The "Conferência" tab: the divergences the note's check found and, for a
// note tied to a physical reception, what the note says product by product
// against what was received, rebilled, adjusted, issued or returned, each
// composite product opening into its components.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "incoming/ConferenciaNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

// Builds the tab and refills it whenever it is entered. CriaConferencia wires its grids to queries
// that CriaFechamento has already created, so those must exist first. Opening or scrolling the
// products query refilters the components query to the focused product, and opening the components
// query does so again. EntraAbaConferencia gives the queries the current note, and the draw
// handlers choose a cell's style from the row being painted.
void TF_Nota_Entrada_Detalhe::CriaConferencia() {
  cxGrdConferenciaDBTableView1 = Grade(this, "cxGrdConferencia", TabSheetConferencia, DS_Compra,
                                       &cxGrdConferencia, "cxGrdConferenciaDBTableView1");
  Coluna(cxGrdConferenciaDBTableView1, "TIPO", "Tipo");
  Coluna(cxGrdConferenciaDBTableView1, "OCORRENCIA", "Ocorrência");
  Coluna(cxGrdConferenciaDBTableView1, "VALOR_A", "Valor A");
  Coluna(cxGrdConferenciaDBTableView1, "VALOR_B", "Valor B");
  cxGrdConferenciaDBTableView1->OnCustomDrawCell =
      [this](TcxGridDBTableView* v, int linha, TcxGridDBColumn*, TcxCellStyle& estilo, bool&) {
        cxGrdConferenciaDBTableView1CustomDrawCell(v, linha, estilo);
      };

  DS_DivergenciaRecepcaoFisica =
      FonteDe(this, "DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
  DS_DivergenciaRecepcaoFisicaDet =
      FonteDe(this, "DS_DivergenciaRecepcaoFisicaDet", Q_DivergenciaRecepcaoFisicaDet);
  TcxGridDBBandedTableView* v =
      GradeBandas(this, "grdRecepcaoFisica", TabSheetConferencia, DS_DivergenciaRecepcaoFisica,
                  &grdRecepcaoFisica, "cxGridDBRecepcaoFisica");
  cxGridDBRecepcaoFisica = v;
  v->DataController.KeyFieldNames = "CODIGO_MATERIAL";
  MontaBandasRecepcaoFisica(*v);
  Coluna(v, "CODIGO_MATERIAL", "Código", 0);
  Coluna(v, "DESCRICAO_MATERIAL", "Descrição", 0);
  Coluna(v, "TOLERANCIA_DESC", "Tolerância", 0);
  Coluna(v, "UNIDADE_ENTRADA", "Und", 0);
  // The adjustment, complement and return bands show kilos first.
  MontaColunasRecepcaoFisica(*v, {4, 5, 7, 8});
  // One quantity as two field names, pieces and weight; the loop further down turns each pair into
  // a Pç column followed by a Kg column, so five pairs give ten columns.
  struct Par {
    const char *pecas, *peso;
  };
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, int linha, TcxGridDBColumn* coluna,
                               TcxCellStyle& estilo, bool&) {
    if (coluna && coluna->DataBinding.FieldName == "DIFERENCA_PESO")
      RecepcaoFisicaDBDifPesoCustomDrawCell(linha, estilo);
  };

  TcxGrid* gradeComponentes = nullptr;
  TcxGridDBTableView* det =
      Grade(this, "grdRecepcaoFisicaDet", TabSheetConferencia, DS_DivergenciaRecepcaoFisicaDet,
            &gradeComponentes, "cxGridDBRecepcaoFisicaDet");
  // The components grid follows the focused product row: it lists that
  // product's components and shows only when it has some, on a note with
  // composed items.
  gradeComponentes->SetVisible(false);
  // The handlers below keep copies of this lambda and run long after this function has returned,
  // so it captures the grid pointer by value, and only once Grade has filled it.
  auto mostraComponentes = [this, gradeComponentes] {
    TDataSet* produtos = Q_DivergenciaRecepcaoFisica;
    TDataSet* componentes = Q_DivergenciaRecepcaoFisicaDet;
    // Stays empty while the products query is closed or has no rows; the filter then rejects every
    // component instead of matching rows whose parent code is blank.
    const std::string pai = produtos->Active() && !produtos->IsEmpty()
                                ? produtos->FieldByName("CODIGO_MATERIAL")->AsString()
                                : std::string();
    componentes->SetFilter([pai](TDataSet& d) {
      return !pai.empty() && d.FieldByName("CODIGO_MATERIAL_PAI")->AsString() == pai;
    });
    componentes->SetFiltered(true);
    // Asked only after the filter is on, so emptiness refers to the focused product's components
    // and not to the whole note's.
    gradeComponentes->SetVisible(grdRecepcaoFisica->Visible() && componentes->Active() &&
                                 !componentes->IsEmpty() && existemItensCompostos());
  };
  Q_DivergenciaRecepcaoFisica->AfterOpen = [this, mostraComponentes](TDataSet& d) {
    FormataRecepcaoFisica(d);
    cxGridDBRecepcaoFisica->ApplyBestFit();
    mostraComponentes();
  };
  Q_DivergenciaRecepcaoFisica->AfterScroll = [mostraComponentes](TDataSet&) {
    mostraComponentes();
  };
  // The products query opens first and may make the choice against components that are closed or
  // belong to the previous note, so it is made again once the new components arrive.
  Q_DivergenciaRecepcaoFisicaDet->AfterOpen = [mostraComponentes](TDataSet& d) {
    FormataRecepcaoFisicaDet(d);
    mostraComponentes();
  };
  cxGridDBRecepcaoFisicaDet = det;
  Coluna(det, "PRODUTO", "Produto");
  Coluna(det, "UNIDADE", "Und");
  for (const Par& p :
       {Par{"QTDE_NOTA", "PESO_NOTA"}, Par{"QTDE_RECEPCAO", "PESO_RECEPCAO"},
        Par{"QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
        Par{"QTDE_COMPLEMENTO", "PESO_COMPLEMENTO"}, Par{"QTDE_DEVOLUCAO", "PESO_DEVOLUCAO"}}) {
    Coluna(det, p.pecas, "Pç");
    Coluna(det, p.peso, "Kg");
  }
  Coluna(det, "QTDE_AJUSTE_ENTRADA", "Ajus.Entrada(-)");
  Coluna(det, "QTDE_AJUSTE_SAIDA", "Ajus.Saída(+)");

  memoResolucao = make<TDBMemo>(this, "memoResolucao", TabSheetConferencia);
  memoResolucao->bind(DS_DivergenciaRecepcaoFisica, "COMO_RESOLVER");
  memoResolucao->ReadOnly = true;
  RotuloDe(this, "lblmemoResolucao", memoResolucao, "Resolução da Divergência");
}

void TF_Nota_Entrada_Detalhe::EntraAbaConferencia() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Reabre(Q_Compra, nota);
  // The two queries name the note parameter differently, hence the pairs. Each is closed before
  // its parameter changes, so that Open fetches the new note.
  for (auto [q, parametro] : {std::pair{Q_DivergenciaRecepcaoFisica, "P_SEQUENCIAL_NOTA_ENTRADA"},
                              {Q_DivergenciaRecepcaoFisicaDet, "P_SEQUENCIAL_NOTA"}}) {
    q->Close();
    q->ParamByName(parametro).SetValue(nota);
    q->Open();
  }
}

void TF_Nota_Entrada_Detalhe::cxGrdConferenciaDBTableView1CustomDrawCell(TcxGridDBTableView* v,
                                                                         int linha,
                                                                         TcxCellStyle& estilo) {
  TDataSet* ds = v->DataController.DataSet();
  if (!ds || !ds->Active() || linha < 0 || linha >= v->RowCount()) return;
  // The dataset has to stand on the painted row to read its type: with record 1 current and record
  // 4 being painted, it moves to 4, reads TIPO and returns to 1. Without the return, painting
  // would change the current record.
  const int antes = ds->RecNo();
  ds->SetRecNo(v->Rows(linha).RecNo);
  const Variant tipo = ds->FieldByName("TIPO")->Value();
  ds->SetRecNo(antes);
  EstiloDivergencia(tipo, linha == v->FocusedRowIndex(), estilo);
}

// Takes the value from the view by row and column and does not reposition the dataset itself,
// whose AfterScroll handler would refilter the components grid.
void TF_Nota_Entrada_Detalhe::RecepcaoFisicaDBDifPesoCustomDrawCell(int linha,
                                                                    TcxCellStyle& estilo) {
  TcxGridDBBandedTableView* v = cxGridDBRecepcaoFisica;
  EstiloDiferencaPeso(v->CellValue(linha, v->GetColumnByFieldName("DIFERENCA_PESO")),
                      linha == v->FocusedRowIndex(), estilo);
}

}  // namespace vorta
