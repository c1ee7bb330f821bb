/*
 * Edits the service order, container number and container type of one row through the data source
 * of the detail form that owns it, reading the list of types again at each show.
 */
#include "standalone/note/U_Nota_Avulsa_Detalhe_Container.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta {

TF_Nota_Avulsa_Detalhe_Container* F_Nota_Avulsa_Detalhe_Container = nullptr;

namespace {

const char* const kSqlTipoContainer = R"sql(
SELECT /*PRG #4486*/ CODIGO, DESCRICAO FROM VORTA_FIS.V_TIPO_CONTAINER
)sql";

}  // namespace

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Container";
  // The cast yields null for an owner of another type; the lookup is then left unbound and both
  // edits are created with a null source.
  auto* detalhe = dynamic_cast<TF_Nota_Avulsa_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->DS_Container : nullptr;
  Q_TipoContainer = QueryDaTela(this, "Q_TipoContainer", kSqlTipoContainer);
  DS_TipoContainer = FonteDe(this, "DS_TipoContainer", Q_TipoContainer);
  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lbNumeroOS", Panel1, "Número OS");
  DBEdit1 = CampoDB(this, "DBEdit1", Panel1, ds, "NUMERO_OS");
  Rotulo(this, "lbNumeroContainer", Panel1, "Número Container");
  DBEdit2 = CampoDB(this, "DBEdit2", Panel1, ds, "NUMERO_CONTAINER");
  Rotulo(this, "lbTipoContainer", Panel1, "Tipo Container");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel1);
  // The list displays DESCRICAO, while the CODIGO of the chosen line is what goes into
  // TIPO_CONTAINER.
  DBLookupComboBox1->ListSource = DS_TipoContainer;
  DBLookupComboBox1->KeyField = "CODIGO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  if (ds) DBLookupComboBox1->bind(ds, "TIPO_CONTAINER");
  FirstTabField = DBEdit1;
}

TF_Nota_Avulsa_Detalhe_Container::~TF_Nota_Avulsa_Detalhe_Container() {
  if (F_Nota_Avulsa_Detalhe_Container == this) F_Nota_Avulsa_Detalhe_Container = nullptr;
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Closing first makes Open run the select again, so types added since the last show appear.
  Q_TipoContainer->Close();
  Q_TipoContainer->Open();
}

}  // namespace vorta
