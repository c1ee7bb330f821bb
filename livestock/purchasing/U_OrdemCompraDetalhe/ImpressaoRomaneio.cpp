// The slaughter romaneio of the current batch: its datasets, the print
// button and the layout the configuration chooses. The text layouts
// (U_ImprimeRomaneio*.h) print on RDprint1 and read these datasets through
// F_OrdemCompraDetalhe; the banded ones are built in RomaneioLayoutH.cpp and
// RomaneioLayoutM.cpp.
#include <memory>

#include "frame/DialogosDeImpressao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/RomaneioAbateDados.h"
#include "livestock/purchasing/RotinasImpressaoRomaneio.h"
#include "livestock/purchasing/U_ImprimeRelatorioPesagens.h"
#include "livestock/purchasing/U_ImprimeRomaneioLayoutIJ.h"
#include "livestock/purchasing/U_ImprimeRomaneioLayoutL.h"
#include "livestock/purchasing/U_ImprimeRomaneioPadrao.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe/Impressoes.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRomaneioAbate.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {}  // namespace

// Sets up the romaneio printing once for the screen: the printer, the buttons, the datasets with
// their field types and the two banded reports. SpeedButton3Click later does the printing. It
// stores pending edits, opens what the configured layout reads and hands over to that layout. Both
// work on the same screen members, so this must have run before the button can be used.
void TF_OrdemCompraDetalhe::MontaImpressoes() {
  auto* impressoes = make<TOrdemCompraDetalheImpressoes>(this, "Impressoes");
  // RDprint1 is only a pointer into the component, so it is valid just as long as the component
  // lives.
  RDprint1 = &impressoes->RDprint1;
  // The component's design: 10 characters per inch, the Windows spooler,
  // preview off unless the print dialog turns it on.
  RDprint1->Titulo = "Romaneio de Abate";
  RDprint1->FonteTamanhoPadrao = S10cpp;
  RDprint1->Margem = 10;
  InstalaDialogosDeImpressao();

  // The batch page's print buttons (made with the page) print here.
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton3->SetEnabled(false);
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
  cxGrid2DBTableView1->OptionsSelection.MultiSelect = true;

  Q_PesagemCarcaca = QueryDaTela(this, "Q_PesagemCarcaca", kSqlPesagemCarcaca);
  Q_PesagemCarcaca->SetFieldType("Cabeças", ftFloat);
  Q_PesagemCarcaca->SetFieldType("Espécie", ftString, 200);
  Q_PesagemCarcaca->SetFieldType("DESCRICAO_DESTINO", ftString, 120);
  Q_PesagemCarcaca->SetFieldType("Curral", ftString, 40);
  Q_PesagemCarcaca->SetFieldType("Pesadas", ftFloat);
  Q_Principal = QueryDaTela(this, "Q_Principal", kSqlPrincipal);
  Q_Principal->CachedUpdates = true;
  Q_Principal->SetFieldType("Item", ftFloat);
  Q_Principal->SetFieldType("Sequência Abate", ftFloat);
  Q_Principal->SetFieldType("SEQUENCIA_ABATE_REGISTRO", ftFloat);
  // The batch is bound at each opening, so a caller only closes and opens Q_Principal. Null is
  // bound when Q_LoteAbate is closed or empty.
  Q_Principal->BeforeOpen = [this](TDataSet&) {
    Q_Principal->ParamByName("ID_LOTE_ABATE")
        .SetValue(Q_LoteAbate->Active() && !Q_LoteAbate->IsEmpty()
                      ? Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant()
                      : Variant());
  };
  Q_TotalEspecie = QueryDaTela(this, "Q_TotalEspecie", kSqlTotalEspecie);
  Q_Totalizacao = QueryDaTela(this, "Q_Totalizacao", kSqlTotalizacao);
  for (const char* c :
       {"Total Final", "Qtde Cabeças", "Média", "Média Arroba", "QTDE_CABECAS_ITENS",
        "TOTAL_FINAL_ITENS", "MEDIA_ITENS", "MEDIA_ARROBA_ITEM", "TOTAL@"})
    Q_Totalizacao->SetFieldType(c, ftFloat);
  Q_CalcTotalClassif = QueryDaTela(this, "Q_CalcTotalClassif", kSqlCalcTotalClassif);
  Q_TotalTipificacao = QueryDaTela(this, "Q_TotalTipificacao", kSqlTotalTipificacao);
  Q_TotalQualidade = QueryDaTela(this, "Q_TotalQualidade", kSqlTotalQualidade);
  Q_TotalLayout_D = QueryDaTela(this, "Q_TotalLayout_D", kSqlTotalLayoutD);
  // Declares eleven fields: three for each query, except that Q_TotalTipificacao gets no type for
  // "Média".
  for (TQuery* q : {Q_CalcTotalClassif, Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D})
    for (const char* c : {"Quantidade", "Peso", "Média"})
      if (q != Q_TotalTipificacao || std::string(c) != "Média") q->SetFieldType(c, ftFloat);

  MontaRomaneioLayoutH();
  MontaRomaneioLayoutM();

  // The handler already on the grid is kept and called first, because the assignment below would
  // otherwise replace it.
  TNotifyEvent foco = cxGrid2DBTableView1->OnFocusedRecordChanged;
  cxGrid2DBTableView1->OnFocusedRecordChanged = [this, foco](TObject* s) {
    if (foco) foco(s);
    // With several rows selected, or no batch, id_lote_abate keeps its earlier value.
    if (cxGrid2DBTableView1->SelectedRowCount() == 1 && Q_LoteAbate->Active() &&
        !Q_LoteAbate->IsEmpty())
      id_lote_abate = Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsFloat();
  };
}

// Each layout branch returns on its own, so the order of the tests decides which datasets have
// been opened by the time a layout prints.
void TF_OrdemCompraDetalhe::SpeedButton3Click(TObject*) {
  // Pending edits of the batch and its prices are stored before anything
  // is read for the print.
  if (Q_LoteAbate->Editing()) Q_LoteAbate->Post();
  // Post comes first: it moves the row being edited into the cached updates that ApplyUpdates then
  // writes.
  if (Q_LoteAbate->UpdatesPending()) Q_LoteAbate->ApplyUpdates();
  if (auto* precos = FindComponent<TQuery>("Q_LoteAbatePreco")) {
    if (precos->Active() && precos->Editing()) precos->Post();
    if (precos->UpdatesPending()) precos->ApplyUpdates();
  }
  const Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE")->AsVariant();

  // Layout H reads its own query, so it leaves before Q_Principal is opened and ultima_cabeca is
  // left untouched.
  if (LayoutRomaneio() == "LAYOUT_H") {
    Q_RomaneioAbate->Close();
    Q_RomaneioAbate->ParamByName("ID_LOTE_ABATE").SetValue(lote);
    Q_RomaneioAbate->Open();
    if (Q_RomaneioAbate->IsEmpty()) Recusa(kSemDadosRomaneio, mtInformation);
    VisualizaRelatorio(*rbRelatorioRomaneioAbate);
    return;
  }

  // Closing first makes Open run the query again for the current batch, with the edits stored
  // above.
  Q_Principal->Close();
  Q_Principal->Open();
  // This check also covers layouts M and N, although they are given the batch and not these rows.
  if (Q_Principal->IsEmpty()) Recusa(kSemDadosRomaneio, mtInformation);
  // The cursor must be on the last row here, since ultima_cabeca and loteCarcaca are both read
  // from it.
  Q_Principal->Last();
  ultima_cabeca = Q_Principal->FieldByName("ID_CARCACA_PESAGEM")->AsFloat();
  const double loteCarcaca = Q_Principal->FieldByName("ID_LOTE_ABATE")->AsFloat();

  if (LayoutRomaneio() == "LAYOUT_I")
    return ImprimeRomaneioLayoutI(RDprint1, true, "", loteCarcaca);
  if (LayoutRomaneio() == "LAYOUT_J")
    return ImprimeRomaneioLayoutJ(RDprint1, true, "", loteCarcaca);

  // Common page setup of the text layouts: 66 lines at six per inch make an 11-inch page, and only
  // the column count varies.
  auto texto = [&](int colunas, const std::function<void()>& layout) {
    RDprint1->TamanhoQteLinhas = 66;
    RDprint1->TamanhoQteColunas = colunas;
    RDprint1->UsaGerenciadorImpr = true;
    RDprint1->TamanhoQteLPP = Seis;
    TrabalhoDeImpressao(*RDprint1, true, "", layout);
  };
  if (LayoutRomaneio() == "LAYOUT_K") return texto(90, [] { ImprimeRomaneioLayoutK(); });
  if (LayoutRomaneio() == "LAYOUT_L") return texto(90, [] { ImprimeRomaneioLayoutL(); });

  if (LayoutRomaneio() == "LAYOUT_M") {
    Q_LayoutM->Close();
    Q_LayoutM->ParamByName("ID_LOTE_ABATE").SetValue(lote);
    Q_LayoutM->Open();
    if (Q_LayoutM->IsEmpty()) Recusa(kSemDadosRomaneio, mtInformation);
    // The totals take their batch and their first and last head from the current Q_LayoutM row, so
    // that query has to be open and not empty by now.
    Q_TotalGeral->Close();
    Q_TotalGeral->ParamByName("lote_abate")
        .SetValue(Q_LayoutM->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_TotalGeral->ParamByName("primeira_cabeca")
        .SetValue(Q_LayoutM->FieldByName("PRIMEIRA_CABECA")->AsVariant());
    Q_TotalGeral->ParamByName("ultima_cabeca")
        .SetValue(Q_LayoutM->FieldByName("ULTIMA_CABECA")->AsVariant());
    Q_TotalGeral->Open();
    VisualizaRelatorio(*ppLayout_M);
    return;
  }

  if (LayoutRomaneio() == "LAYOUT_N") {
    F_OrdemCompraDetalheRomaneioAbate =
        make<TF_OrdemCompraDetalheRomaneioAbate>(this, "F_OrdemCompraDetalheRomaneioAbate");
    Owned<TF_OrdemCompraDetalheRomaneioAbate> romaneio(F_OrdemCompraDetalheRomaneioAbate);
    romaneio->visualizarRomaneio(lote.AsFloat());
    return;
  }

  // The pesagens report is set 80 columns wide, against 90 for the other layouts that go through
  // texto.
  if (LayoutRomaneio() == "LAYOUT_G")
    return texto(80, [loteCarcaca] { ImprimeRelatorioPesagens(loteCarcaca); });
  // The fallback: a layout value matched by none of the tests above, an empty one included, prints
  // the standard romaneio.
  texto(90, [] { ImprimeRomaneioPadrao(); });
}

}  // namespace vorta
