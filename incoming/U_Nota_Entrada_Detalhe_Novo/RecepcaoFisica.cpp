// The conference tab's reception details: per material, the note's pieces
// and kilos against what the physical reception counted and the other
// documents that move the same goods, with the tolerance and the
// difference; composite items open into their components on a second
// level. A shortfall in kilos stands out in bold red.
#include <string>

#include "frame/ConstroiTela.h"
#include "incoming/ConferenciaNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::CriaRecepcaoFisica() {
  Q_DivergenciaRecepcaoFisica->SQL.SetText(kSqlRecepcaoFisicaNotaEntrada);
  Q_DivergenciaRecepcaoFisica->AfterOpen = [this](TDataSet& d) {
    Q_DivergenciaRecepcaoFisicaAfterOpen(d);
  };
  Q_DivergenciaRecepcaoFisicaDet->SQL.SetText(kSqlRecepcaoFisicaDetNotaEntrada);
  Q_DivergenciaRecepcaoFisicaDet->AfterOpen = [this](TDataSet& d) {
    Q_DivergenciaRecepcaoFisicaDetAfterOpen(d);
  };
  DS_DivergenciaRecepcaoFisica = make<TDataSource>(this, "DS_DivergenciaRecepcaoFisica");
  DS_DivergenciaRecepcaoFisica->SetDataSet(Q_DivergenciaRecepcaoFisica);
  DS_DivergenciaRecepcaoFisicaDet = make<TDataSource>(this, "DS_DivergenciaRecepcaoFisicaDet");
  DS_DivergenciaRecepcaoFisicaDet->SetDataSet(Q_DivergenciaRecepcaoFisicaDet);

  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  v->DataController.SetDataSource(DS_DivergenciaRecepcaoFisica);
  v->DataController.KeyFieldNames = "CODIGO_MATERIAL";
  MontaBandasRecepcaoFisica(*v);
  Coluna(v, "CODIGO_MATERIAL", "Código", 0);
  Coluna(v, "PRODUTO", "Produto", 0);
  Coluna(v, "UNIDADE_ENTRADA", "Und", 0);
  Coluna(v, "TOLERANCIA_DESC", "Tolerância", 0);
  // The adjustment bands show kilos first.
  MontaColunasRecepcaoFisica(*v, {4, 5});
  struct Par {
    const char *pecas, *peso;
  };
  v->OnCustomDrawCell = [this](TcxGridDBTableView*, int linha, TcxGridDBColumn* coluna,
                               TcxCellStyle& estilo, bool& feito) {
    RecepcaoFisicaDBDifPesoCustomDrawCell(linha, coluna, estilo, feito);
  };
  v->OnFocusedRecordChanged = [this](TObject*) { itemRecepcaoSelect = false; };

  TcxGridDBTableView* det = view_RecepcaoFisicaDet;
  det->DataController.SetDataSource(DS_DivergenciaRecepcaoFisicaDet);
  Coluna(det, "PRODUTO", "Produto");
  Coluna(det, "DESCRICAO_MATERIAL", "Descrição");
  Coluna(det, "UNIDADE", "Und");
  for (const Par& p :
       {Par{"QTDE_NOTA", "PESO_NOTA"}, Par{"QTDE_RECEPCAO", "PESO_RECEPCAO"},
        Par{"QTDE_REFATURAMENTO", "PESO_REFATURAMENTO"},
        Par{"QTDE_COMPLEMENTO", "PESO_COMPLEMENTO"}, Par{"QTDE_DEVOLUCAO", "PESO_DEVOLUCAO"}}) {
    Coluna(det, p.pecas, "Pç");
    Coluna(det, p.peso, "Peso");
  }
  Coluna(det, "QTDE_AJUSTE_ENTRADA", "Qtde");
  Coluna(det, "QTDE_AJUSTE_SAIDA", "Qtde");
  grd_RecepcaoFisica->AddLevel(det);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet& d) {
  FormataRecepcaoFisica(d);
  view_RecepcaoFisica->ApplyBestFit();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet& d) {
  FormataRecepcaoFisicaDet(d);
}

void TF_Nota_Entrada_Detalhe_Novo::RecepcaoFisicaDBDifPesoCustomDrawCell(int linha,
                                                                         TcxGridDBColumn* coluna,
                                                                         TcxCellStyle& estilo,
                                                                         bool&) {
  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  if (!coluna || coluna->DataBinding.FieldName != "DIFERENCA_PESO") return;
  EstiloDiferencaPeso(v->CellValue(linha, coluna),
                      linha == v->FocusedRowIndex() && !itemRecepcaoSelect, estilo);
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraBandasRecepcao(bool boletim) {
  TcxGridDBBandedTableView* v = view_RecepcaoFisica;
  auto banda = [v](const std::string& titulo) -> TcxGridBand* {
    for (TcxGridBand& b : v->Bands)
      if (b.Caption == titulo) return &b;
    return nullptr;
  };
  auto mostra = [v](std::initializer_list<const char*> campos, bool visivel) {
    for (const char* campo : campos)
      if (TcxGridDBColumn* c = v->GetColumnByFieldName(campo)) c->Visible = visivel;
  };
  if (TcxGridBand* b = banda("NF Saída")) b->Visible = boletim;
  if (TcxGridBand* b = banda("NF Compl.")) b->Visible = !boletim;
  if (TcxGridBand* b = banda("NF Dev.")) b->Visible = !boletim;
  mostra({"QUANTIDADE_SAIDA", "PESO_SAIDA"}, boletim);
  mostra({"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"},
         !boletim);
  TcxGridDBColumn* produto = v->GetColumnByFieldName("PRODUTO");
  TcxGridDBColumn* tolerancia = v->GetColumnByFieldName("TOLERANCIA_DESC");
  if (!produto || !tolerancia) return;
  if (boletim) {
    // The tolerance leaves the product band and lends it its width.
    produto->Width = v_larguracoluna + tolerancia->Width;
    tolerancia->Position.BandIndex = -1;
    tolerancia->Visible = false;
  } else {
    produto->Width = v_larguracoluna;
    tolerancia->Position.BandIndex = 0;
    tolerancia->Visible = true;
  }
}

}  // namespace vorta
