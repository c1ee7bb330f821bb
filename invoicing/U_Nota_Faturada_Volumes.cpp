/*
 * Builds a dialog with a single grid whose rows belong to the invoiced-notes screen rather than to
 * the dialog. The constructor only lays out the columns; FormShow binds the grid, so it has no
 * data before the first show.
 */
#include "invoicing/U_Nota_Faturada_Volumes.h"

#include "invoicing/U_Nota_Faturada.h"

namespace vorta {

TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes = nullptr;

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Alterar Volumes Nota Fiscal Saída";
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  struct Coluna {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
  };
  for (const Coluna& c :
       {Coluna{"NUMERO_PEDIDO", "No. Pedido", true}, Coluna{"NOTA_SAIDA", "No. Nota", true},
        Coluna{"RAZAO_SOCIAL", "Razão Social Cliente", true},
        Coluna{"QUANTIDADE_VOLUMES", "Volume", false}}) {
    TColumn* coluna = DBGrid1->AddColumn(c.campo);
    coluna->Title.Caption = c.titulo;
    coluna->ReadOnly = c.somenteLeitura;
  }
  FirstTabField = DBGrid1;
}

TF_Nota_Faturada_Volumes::~TF_Nota_Faturada_Volumes() {
  // Cleared only while it still points here, so destroying an older dialog leaves the pointer to a
  // newer one alone.
  if (F_Nota_Faturada_Volumes == this) F_Nota_Faturada_Volumes = nullptr;
}

void TF_Nota_Faturada_Volumes::FormShow(TObject* Sender) {
  // The list may be created after this dialog; its data source is taken
  // when the dialog is opened.
  if (F_Nota_Faturada) DBGrid1->SetDataSource(F_Nota_Faturada->DS_Nota_Fiscal);
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  TF_DetailGrid2::FormShow(Sender);
}

}  // namespace vorta
