// The attachments tab: the files attached to the note and to its payable
// titles, stored whole in the database. The note's own are added, described
// again and removed in the attachment dialog; any listed file opens with the
// desktop's program from the user's temporary folder.
#include "frame/BotoesToolBar.h"
#include "incoming/AnexosNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaAnexos() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  ConfiguraListaAnexosNota(*Q_NotaEntradaAnexos, *Upd_NotaEntradaAnexos);
  Q_NotaEntradaAnexos->AfterInsert = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
  Q_NotaEntradaAnexos->BeforePost = [this](TDataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
  Q_NotaEntradaAnexos->AfterPost = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterPost(d); };
  Q_NotaEntradaAnexos->AfterScroll = [this](TDataSet& d) {
    Q_NotaEntradaAnexosAfterScroll(d);
    MantemSomenteLeitura();
  };
  // A new row given up leaves the previous row current again, which may be
  // a title's: its buttons are that row's, not the given-up one's.
  Q_NotaEntradaAnexos->AfterCancel = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };

  auto botao = [this](const char* nome, const char* titulo, void (Tela::*h)(TObject*)) {
    TSpeedButton* b = BotaoPlano(this, Panel26, nome, titulo, h);
    return b;
  };
  Panel26 = make<TPanel>(this, "Panel26", tabAnexos);
  Panel26->Align = alTop;
  B_AdicionaAnexos = botao("B_AdicionaAnexos", "Adiciona Anexo", &Tela::B_AdicionaAnexosClick);
  B_ModificaAnexos = botao("B_ModificaAnexos", "Modifica Anexo", &Tela::B_ModificaAnexosClick);
  B_ExcluiAnexos = botao("B_ExcluiAnexos", "Exclui Anexo", &Tela::B_ExcluiAnexosClick);
  PopupAnexos = make<TPopupMenu>(this, "PopupAnexos");
  AdicionaAnexo1 = ItemMenu(this, PopupAnexos, "AdicionaAnexo1", "Adiciona", "Ins",
                            [this](TObject* s) { B_AdicionaAnexosClick(s); });
  ModificaAnexo1 = ItemMenu(this, PopupAnexos, "ModificaAnexo1", "Modifica", "Alt+Enter",
                            [this](TObject* s) { B_ModificaAnexosClick(s); });
  ExcluiAnexo1 = ItemMenu(this, PopupAnexos, "ExcluiAnexo1", "Exclui", "Ctrl+Del",
                          [this](TObject* s) { B_ExcluiAnexosClick(s); });
  grd_Anexos = make<TcxGrid>(this, "grd_Anexos", tabAnexos);
  grd_Anexos->Align = alClient;
  grd_Anexos->PopupMenu = PopupAnexos;
  view_Anexos = make<TcxGridDBTableView>(this, "view_Anexos");
  view_Anexos->DataController.SetDataSource(DS_NotaEntradaAnexos);
  grd_Anexos->AddLevel(view_Anexos);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"ORIGEM", "Origem"},
                                      {"DESCRICAO", "Descrição"},
                                      {"NOME_ARQUIVO", "Arquivo"}}) {
    TcxGridDBColumn* c = view_Anexos->CreateColumn(std::string("view_Anexos") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = false;
  }
  // The file name is a link: a click on it opens the stored file.
  view_Anexos->GetColumnByFieldName("NOME_ARQUIVO")->Properties.OnButtonClick =
      [this](TObject* s, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s); };
  view_Anexos->OnDblClick = [this](TObject* s) { view_AnexosDblClick(s); };
}

// Changes to attachments are saved on their own: an open note is saved
// first and put back into editing.
void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TObject*) {
  if (!B_AdicionaAnexos->Enabled()) return;
  GravaNotaAntes(*this);
  F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(Q_NotaEntradaAnexos);
}

// Only the note's own rows are written here: a title's document belongs
// to the payables, so neither button acts on it.
void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled() || Vazio(Q_NotaEntradaAnexos)) return;
  if (Texto(Q_NotaEntradaAnexos, "TIPO") != "N") return;
  GravaNotaAntes(*this);
  F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || Vazio(Q_NotaEntradaAnexos)) return;
  if (Texto(Q_NotaEntradaAnexos, "TIPO") != "N") return;
  GravaNotaAntes(*this);
  F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick(TObject* Sender) {
  B_ModificaAnexosClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(TDataSet& ds) {
  BotoesAnexosNota(ds, Texto(Nota(), "SITUACAO"), B_ModificaAnexos, B_ExcluiAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(TDataSet& ds) {
  NovoAnexoNota(ds, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  // A new row is the note's own: its buttons as for any row of the note.
  Q_NotaEntradaAnexosAfterScroll(ds);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(TDataSet& ds) {
  ConfereAnexoNota(ds);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(TDataSet&) {
  std::string nenhum;
  GravaAnexoNota(*Q_NotaEntradaAnexos, F_Nota_Entrada_Detalhe_Anexos_Novo
                                           ? F_Nota_Entrada_Detalhe_Anexos_Novo->arquivoAnexado
                                           : nenhum);
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
  AbreAnexoNota(*Q_NotaEntradaAnexos);
}

}  // namespace vorta
