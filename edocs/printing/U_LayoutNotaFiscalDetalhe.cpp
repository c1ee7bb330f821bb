/*
 * Edits the description of the list's current layout and loads its template from a file. The
 * button saves the pending row, DesignReport asks for the file, and LoadReport reads it, generates
 * a trial report over empty rows and stores the text once confirmed. The template bypasses
 * MainTable and goes through an UPDATE keyed by the current row's code, so the row must already be
 * in the table when LoadReport runs.
 */
#include "edocs/printing/U_LayoutNotaFiscalDetalhe.h"

#include <fstream>
#include <sstream>

#include "edocs/printing/ComprovanteRetencao.h"
#include "edocs/printing/ImpressaoNotas.h"
#include "edocs/printing/U_LayoutNotaFiscal.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Template.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

const char* const kGravaTemplate = R"sql(
UPDATE VORTA_FIS.LAYOUT_NOTA_FISCAL
   SET LAYOUT = :LAYOUT
 WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL
)sql";

// Read from the table because MainTable may still hold the LAYOUT from before an earlier load in
// the same session.
const char* const kTemplateGravado = R"sql(
SELECT LAYOUT
  FROM VORTA_FIS.LAYOUT_NOTA_FISCAL
 WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL
)sql";

// The fields the printing binds to a pipeline are the columns of the
// statement it prints from; one empty row lays every item out once, so a
// field the printing would not find is found here.
TMemoryPipeline CamposOferecidos(const char* sql, const char* parametro) {
  // The key is bound as null because just the column names are wanted here, not a note's data.
  Owned<TQuery> consulta = AbreQuery(sql, {{parametro, Variant()}});
  TMemoryPipeline campos(consulta->GetFieldNames());
  campos.AddRow({});
  return campos;
}

}  // namespace

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhes Layout Nota Fiscal";
  // The edits are bound only when the owner is the list form; with another owner they are created
  // but show no data.
  auto* lista = dynamic_cast<TF_LayoutNotaFiscal*>(owner);
  TDataSource* ds = lista ? lista->DS_MainTable : nullptr;
  make<TLabel>(this, "lblCodigo", this)->Caption = "Código";
  DBEdit_Codigo = make<TDBEdit>(this, "DBEdit_Codigo", this);
  DBEdit_Codigo->ReadOnly = true;
  make<TLabel>(this, "lblDescricao", this)->Caption = "Descrição";
  DBEdit_Descricao = make<TDBEdit>(this, "DBEdit_Descricao", this);
  DBEdit_Descricao->CharCase = ecUpperCase;
  DBEdit_Descricao->MaxLength = 40;
  if (ds) {
    DBEdit_Codigo->bind(ds, "ID_LAYOUT_NOTA_FISCAL");
    DBEdit_Descricao->bind(ds, "DESCRICAO");
  }
  GroupLayout = make<TGroupBox>(this, "GroupLayout", this);
  GroupLayout->Caption = "Layout";
  B_AbrirArquivo = make<TSpeedButton>(this, "B_AbrirArquivo", GroupLayout);
  B_AbrirArquivo->Caption = "A&brir Arquivo";
  B_AbrirArquivo->OnClick = [this](TObject* s) { B_AbrirArquivoClick(s); };
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject*) {
  // A speed button takes no focus, so the field being typed in has not been left yet; this has to
  // come before the row's state and description are read.
  ExecutaOnExit();
  // Saving puts a new row in the table, where the template's UPDATE can find it; Edit then lets
  // the clerk go on typing.
  if (MainTable->Editing()) {
    Grava();
    MainTable->Edit();
  }
  if (MainTable->FieldByName("DESCRICAO")->AsString().empty())
    Recusa("É necessário preencher o campo Descrição! Por favor, verifique!", mtError);
  DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
  Owned<TOpenDialog> dialogo(make<TOpenDialog>(this, "OpenDialogLayout"));
  dialogo->Filter = "Layout (*.json)|*.json";
  if (!dialogo->Execute()) return;
  LoadReport(dialogo->FileName);
}

void TF_LayoutNotaFiscalDetalhe::LoadReport(const std::string& Arquivo) {
  // Binary mode keeps the line ends as they are in the file, so the comparison with the stored
  // text and the text stored are both exact.
  std::ifstream in(Arquivo, std::ios::binary);
  if (!in) throw Exception("Não foi possível abrir o arquivo " + Arquivo);
  std::stringstream texto;
  texto << in.rdbuf();
  // The template is checked as a report over the data the console offers
  // before anything is stored: a broken layout must not reach the printing.
  TMemoryPipeline nota = CamposOferecidos(kNotaFiscalLayout, "ID_NOTA_FISCAL");
  TMemoryPipeline itens = CamposOferecidos(kItemNotaLayout, "ID_NOTA_FISCAL");
  TMemoryPipeline retencao =
      CamposOferecidos(kComprovanteRetencaoLayout, "ID_RELACIONAMENTO_RETENCAO_IVA");
  // Declared after the three pipelines, so it is destroyed before them: the report is given their
  // addresses.
  TBandedReport prova;
  // Pipeline names match without regard to case, and any name but these three gets a null pointer.
  // An exception raised while reading the template passes on with its own message, as the try
  // block starts later.
  CarregaTemplate(prova, texto.str(), [&](const std::string& nome) -> ReportPipeline* {
    if (SameText(nome, "RBpp_NotaFiscal")) return &nota;
    if (SameText(nome, "RBpp_ItemNota")) return &itens;
    if (SameText(nome, "RBpp_Imprime_Comprovante_Retencao")) return &retencao;
    return nullptr;
  });
  // The paper (a printer's custom form, often) is defined only when notes
  // print; the proof needs the items, not the sheet.
  prova.PaperName = "A4";
  // EAbort is caught first so that a cancelled run stays an abort and is not turned into an
  // invalid-layout message.
  try {
    prova.Generate();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Layout inválido: ") + e.what());
  }
  const Variant id = MainTable->FieldByName("ID_LAYOUT_NOTA_FISCAL")->Value();
  Owned<TQuery> gravado = AbreQuery(kTemplateGravado, {{"ID_LAYOUT_NOTA_FISCAL", id}});
  // An identical template ends here, before the question. A row without a template, or with a
  // different one, goes on to it.
  if (!gravado->IsEmpty() && gravado->FieldByName("LAYOUT")->AsString() == texto.str()) return;
  // No and Cancel do the same: the template in the table stays as it was, while a description
  // saved by the button remains saved.
  if (MessageDlg("Deseja salvar as alterações?", mtConfirmation, {mbYes, mbNo, mbCancel}) != mrYes)
    return;
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kGravaTemplate, {{"LAYOUT", Variant(texto.str())}, {"ID_LAYOUT_NOTA_FISCAL", id}});
  });
}

}  // namespace vorta
