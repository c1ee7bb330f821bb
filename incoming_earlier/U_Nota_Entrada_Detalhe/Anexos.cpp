// The tab "Anexos": the files attached to the note and, read-only, those of
// the payable titles that pay it, stored whole in the database. The note's
// own are added, described again and removed in the attachment dialog, each
// change written at once (a note being typed is saved first); any listed
// file opens with the desktop's program from the temporary folder.
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "incoming/AnexosNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Anexos.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

void TF_Nota_Entrada_Detalhe::CriaAbaAnexos() {
  TabSheetAnexos = Pagina(this, "TabSheetAnexos", PageControl1, "Anexos");
  PnlBotoesAnexos = Painel(this, "PnlBotoesAnexos", TabSheetAnexos, alRight);
  B_AdicionaAnexos =
      BotaoTela(this, "B_AdicionaAnexos", PnlBotoesAnexos, "Adiciona", &T::B_AdicionaAnexosClick);
  B_ModificaAnexos =
      BotaoTela(this, "B_ModificaAnexos", PnlBotoesAnexos, "Modifica", &T::B_ModificaAnexosClick);
  B_ExcluiAnexos =
      BotaoTela(this, "B_ExcluiAnexos", PnlBotoesAnexos, "Exclui", &T::B_ExcluiAnexosClick);
  {
    const TListaNota l =
        CriaLista(this, "Q_NotaEntradaAnexos", "UPD_NotaEntradaAnexos", "DS_NotaEntradaAnexos", "");
    Q_NotaEntradaAnexos = l.Q;
    UPD_NotaEntradaAnexos = l.Upd;
    DS_NotaEntradaAnexos = l.DS;
  }
  ConfiguraListaAnexosNota(*Q_NotaEntradaAnexos, *UPD_NotaEntradaAnexos);
  Q_NotaEntradaAnexos->AfterScroll = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
  Q_NotaEntradaAnexos->AfterInsert = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
  Q_NotaEntradaAnexos->BeforePost = [this](TDataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
  Q_NotaEntradaAnexos->AfterPost = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterPost(d); };

  cxGridAnexosDBTV = Grade(this, "cxGridAnexos", TabSheetAnexos, DS_NotaEntradaAnexos,
                           &cxGridAnexos, "cxGridAnexosDBTV");
  cxGridAnexos->Align = alClient;
  Coluna(cxGridAnexosDBTV, "ORIGEM", "Origem");
  Coluna(cxGridAnexosDBTV, "DESCRICAO", "Descrição");
  // The file's cell carries the button that opens it.
  Coluna(cxGridAnexosDBTV, "NOME_ARQUIVO", "Arquivo")->Properties.OnButtonClick =
      [this](TObject* s, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesButtonClick(s); };
  cxGridAnexosDBTV->OnDblClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  PopupMenuAnexos = make<TPopupMenu>(this, "PopupMenuAnexos");
  AdicionaAnexos1 = ItemMenu(this, PopupMenuAnexos, "AdicionaAnexos1", "Adiciona", "Ins",
                             [this](TObject* s) { B_AdicionaAnexosClick(s); });
  ModificaAnexos1 = ItemMenu(this, PopupMenuAnexos, "ModificaAnexos1", "Modifica", "Alt+Enter",
                             [this](TObject* s) { B_ModificaAnexosClick(s); });
  ExcluiAnexos1 = ItemMenu(this, PopupMenuAnexos, "ExcluiAnexos1", "Exclui", "Ctrl+Del",
                           [this](TObject* s) { B_ExcluiAnexosClick(s); });
  cxGridAnexos->PopupMenu = PopupMenuAnexos;

  F_Nota_Entrada_Detalhe_Anexos =
      make<TF_Nota_Entrada_Detalhe_Anexos>(this, "F_Nota_Entrada_Detalhe_Anexos", nullptr, this);
}

// Changes to attachments are saved on their own: a note being typed is
// saved first and put back into editing, so that the row refers to it.
void TF_Nota_Entrada_Detalhe::B_AdicionaAnexosClick(TObject*) {
  if (!B_AdicionaAnexos->Enabled()) return;
  if (EmEdicao(Nota())) GravaNotaAntes();
  F_Nota_Entrada_Detalhe_Anexos->NovoRegistro(Q_NotaEntradaAnexos);
}

// A title's file belongs to the payables: it is opened here, never changed,
// whatever state a closed note's read-only handling left the buttons in.
bool TF_Nota_Entrada_Detalhe::AnexoDaNota() const {
  return !Vazio(Q_NotaEntradaAnexos) && Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() == "N";
}

void TF_Nota_Entrada_Detalhe::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled() || !AnexoDaNota()) return;
  if (EmEdicao(Nota())) GravaNotaAntes();
  F_Nota_Entrada_Detalhe_Anexos->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || !AnexoDaNota()) return;
  if (EmEdicao(Nota())) GravaNotaAntes();
  F_Nota_Entrada_Detalhe_Anexos->ExcluiRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesButtonClick(TObject*) {
  AbreAnexoNota(*Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosAfterScroll(TDataSet& d) {
  BotoesAnexosNota(d, Nota()->FieldByName("SITUACAO")->AsString(), B_ModificaAnexos, B_ExcluiAnexos,
                   ModificaAnexos1, ExcluiAnexos1);
}

void TF_Nota_Entrada_Detalhe::EntraAbaAnexos() {
  Q_NotaEntradaAnexosAfterScroll(*Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosAfterInsert(TDataSet& d) {
  NovoAnexoNota(d, Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  Q_NotaEntradaAnexosAfterScroll(d);
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosBeforePost(TDataSet& d) { ConfereAnexoNota(d); }

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosAfterPost(TDataSet&) {
  GravaAnexoNota(*Q_NotaEntradaAnexos, F_Nota_Entrada_Detalhe_Anexos->arquivoAnexado);
}

}  // namespace vorta
