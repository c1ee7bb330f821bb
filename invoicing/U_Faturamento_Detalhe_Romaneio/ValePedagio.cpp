// The toll vouchers of the romaneio's CT-e on the "Vale Pedágio" page: the
// list, its checks on posting, and each voucher edited in its own dialog.
#include <tuple>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// Ordering by the sequence-generated key gives the list a stable order each time it is reloaded.
constexpr const char* kSqlValePedagio = R"sql(
SELECT VP.* FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO VP
 WHERE VP.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY VP.ID_ROMANEIO_VALE_PEDAGIO
)sql";

// Every column is bound straight from the record with no NVL, so a field left null is stored as
// null, unlike the freight payment amounts.
constexpr const char* kSqlInsereValePedagio = R"sql(
INSERT INTO VORTA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO,
       FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO, COMBINACAO_VEICULAR)
VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ,
        :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO, :COMBINACAO_VEICULAR)
)sql";

// The romaneio number is written back from the record itself, so it must still hold the value set
// by OnNewRecord. The row is located by the key as it was read, through the OLD_ parameter.
constexpr const char* kSqlAlteraValePedagio = R"sql(
UPDATE VORTA_FIS.ROMANEIO_VALE_PEDAGIO
   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ,
       NUM_COMPROVANTE = :NUM_COMPROVANTE, RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,
       VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO
)sql";

constexpr const char* kSqlExcluiValePedagio = R"sql(
DELETE FROM VORTA_FIS.ROMANEIO_VALE_PEDAGIO
 WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO
)sql";

}  // namespace

// Unlike the freight payments, the AfterOpen handler here touches no buttons; AbreValePedagio
// looks after them.
void TF_Faturamento_Detalhe_Romaneio::CriaValePedagio() {
  Q_CteValePedagio = QueryDaTela(this, "Q_CteValePedagio", kSqlValePedagio);
  UPD_CteValePedagio = AtualizacaoDaQuery(this, "UPD_CteValePedagio", Q_CteValePedagio,
                                          {.InsertSQL = kSqlInsereValePedagio,
                                           .ModifySQL = kSqlAlteraValePedagio,
                                           .DeleteSQL = kSqlExcluiValePedagio});
  // Only the key and the romaneio number are filled in. The key is drawn from the sequence when
  // the record is started, so cancelling uses up a number.
  Q_CteValePedagio->OnNewRecord = [this](TDataSet& d) {
    d.FieldByName("ID_ROMANEIO_VALE_PEDAGIO")
        ->SetValue(Variant(ProximoSequencial("vorta_fis.sq_ROMANEIO_VALE_PEDAGIO")));
    d.FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  };
  // The four fields share one message. Null and blanks-only text are refused, but VALOR 0 passes,
  // since its text is not empty.
  Q_CteValePedagio->BeforePost = [](TDataSet& d) {
    for (const char* campo : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"}) {
      TField* f = d.FieldByName(campo);
      if (f->IsNull() || Trim(f->AsString()).empty())
        Recusa("Todos os campos são de preenchimento obrigatório", mtError);
    }
  };
  Q_CteValePedagio->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR")->DisplayFormat = "#,0.00";
  };
  DS_CteValePedagio = FonteDe(this, "DS_CteValePedagio", Q_CteValePedagio);

  std::tie(cxGridValePedagio, cxGridValePedagioDBTableView1) =
      detalhe_romaneio::Grade(this, "cxGridValePedagio", tbsValePedagio, DS_CteValePedagio);
  cxGridValePedagioDBTableView1->OptionsData.Editing = false;
  // The footer has to be switched on for the total to show. Vouchers of 100.00 and 50.50 give a
  // sum of 150.50, formatted like the VALOR column.
  cxGridValePedagioDBTableView1->OptionsView.Footer = true;
  cxGridValePedagioDBTableView1->DataController.FooterSummaryItems.push_back(
      {"VALOR", skSum, "#,0.00"});
  for (auto [campo, titulo] : {std::pair{"FORNECEDOR_CNPJ", "CNPJ Fornecedor"},
                               std::pair{"NUM_COMPROVANTE", "Número Comprovante"},
                               std::pair{"RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento"},
                               std::pair{"VALOR", "Valor Vale Pedágio"}}) {
    TcxGridDBColumn* c = cxGridValePedagioDBTableView1->CreateColumn();
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  }
  // A double-click takes the same path as the edit button, so it also meets that handler's checks.
  cxGridValePedagioDBTableView1->OnDblClick = [this](TObject* s) { btnAlteraValePedagioClick(s); };
  auto botao = [this](const char* nome, const char* dica, TNotifyEvent clique) {
    auto* b = make<TSpeedButton>(this, nome, tbsValePedagio);
    b->Hint = dica;
    b->OnClick = std::move(clique);
    return b;
  };
  btnIncluiValePedagio = botao("btnIncluiValePedagio", "Inclui Vale Pedagio",
                               [this](TObject* s) { btnIncluiValePedagioClick(s); });
  btnAlteraValePedagio = botao("btnAlteraValePedagio", "Altera o Vale Pedagio",
                               [this](TObject* s) { btnAlteraValePedagioClick(s); });
  btnExcluiValePedagio = botao("btnExcluiValePedagio", "Exclui o Vale Pedagio",
                               [this](TObject* s) { btnExcluiValePedagioClick(s); });
}

// Use this method rather than opening the query directly, because the edit and delete buttons are
// set here from the rows just loaded. It also serves as the dialogs' reload callback, so including
// the first voucher enables both buttons and deleting the last one disables them.
void TF_Faturamento_Detalhe_Romaneio::AbreValePedagio() {
  AbreComRomaneio(Q_CteValePedagio);
  const bool temVales = !Q_CteValePedagio->IsEmpty();
  btnAlteraValePedagio->SetEnabled(temVales);
  btnExcluiValePedagio->SetEnabled(temVales);
}

// GravaEEdita comes first because NovoRegistro starts a record whose romaneio number is copied
// from MainTable. An empty list is no obstacle here, so only the button's state is tested.
void TF_Faturamento_Detalhe_Romaneio::btnIncluiValePedagioClick(TObject*) {
  if (!btnIncluiValePedagio->Enabled()) return;
  GravaEEdita();
  NoDialogo<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, [this](auto& f) { f.NovoRegistro(Q_CteValePedagio); }, [this] { AbreValePedagio(); });
}

// The test for an empty list covers a double-click on a grid without rows, where there is no
// current voucher to hand to the dialog.
void TF_Faturamento_Detalhe_Romaneio::btnAlteraValePedagioClick(TObject*) {
  if (!btnAlteraValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  NoDialogo<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, [this](auto& f) { f.AlteraRegistro(Q_CteValePedagio); }, [this] { AbreValePedagio(); });
}

// The deletion also goes through the dialog, which receives the query at its current row. The
// reload afterwards brings the list, its total and the buttons up to date.
void TF_Faturamento_Detalhe_Romaneio::btnExcluiValePedagioClick(TObject*) {
  if (!btnExcluiValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  NoDialogo<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, [this](auto& f) { f.ExcluiRegistro(Q_CteValePedagio); }, [this] { AbreValePedagio(); });
}

}  // namespace vorta
