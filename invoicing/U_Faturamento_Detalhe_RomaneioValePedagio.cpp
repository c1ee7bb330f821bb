/*
 * Builds the toll voucher dialog in code and points its fields at the DS_CteValePedagio row of the
 * romaneio screen that owns it. The constructor makes the edits and the two lookup lists; FormShow
 * reads both lists again before the base form shows. With an owner of another type the controls
 * are still created but stay unbound and without a mask. Nothing here saves or checks a value: the
 * dialog just changes the shared row.
 */
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

namespace vorta {

namespace {

constexpr const char* kSqlTipoValePedagio = R"sql(
SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_FIS.V_TIPO_VALE_PEDAGIO
 ORDER BY CODIGO
)sql";

constexpr const char* kSqlCombinacaoVeicular = R"sql(
SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO
  FROM VORTA_FIS.V_COMBINACAO_VEICULAR
 ORDER BY CODIGO
)sql";

}  // namespace

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes CT-e Vale Pedagio";
  auto* romaneio = dynamic_cast<TF_Faturamento_Detalhe_Romaneio*>(owner);
  TDataSource* ds = romaneio ? romaneio->DS_CteValePedagio : nullptr;
  // nome + 7 skips "DBEdit_", so "DBEdit_Valor" gets the label "lblValor"; a name passed here has
  // to carry that prefix.
  auto edit = [this, ds](const char* rotulo, const char* nome, const char* campo) {
    make<TLabel>(this, std::string("lbl") + (nome + 7), this)->Caption = rotulo;
    auto* e = make<TDBEdit>(this, nome, this);
    e->CharCase = ecUpperCase;
    if (ds) e->bind(ds, campo);
    return e;
  };
  DBEdit_FornecedorCNPJ = edit("CNPJ Fornecedor", "DBEdit_FornecedorCNPJ", "FORNECEDOR_CNPJ");
  DBEdit_NumComprovante = edit("Número Comprovante", "DBEdit_NumComprovante", "NUM_COMPROVANTE");
  DBEdit_ResponsavelCNPJ =
      edit("CNPJ Responsável Pagamento", "DBEdit_ResponsavelCNPJ", "RESPONSAVEL_CNPJ");
  DBEdit_Valor = edit("Valor Vale Pedágio", "DBEdit_Valor", "VALOR");
  // nome + 9 skips "DBLookup_", so "DBLookup_TipoValePedagio" names Q_TipoValePedagio and
  // DS_TipoValePedagio. q and fonte refer to the form's own members, which FormShow later needs to
  // reopen the queries.
  auto lista = [this, ds](const char* nome, const char* campo, const char* sql, TQuery*& q,
                          TDataSource*& fonte) {
    q = QueryDaTela(this, std::string("Q_") + (nome + 9), sql);
    fonte = FonteDe(this, std::string("DS_") + (nome + 9), q);
    auto* l = make<TDBLookupComboBox>(this, nome, this);
    if (ds) l->bind(ds, campo);
    l->ListSource = fonte;
    l->KeyField = "CODIGO";
    l->ListField = "DESCRICAO";
    return l;
  };
  make<TLabel>(this, "lblTipo", this)->Caption = "Tipo";
  DBLookup_Tipo = lista("DBLookup_TipoValePedagio", "TIPO", kSqlTipoValePedagio, Q_TipoValePedagio,
                        DS_TipoValePedagio);
  make<TLabel>(this, "lblCombinacaoVeicular", this)->Caption = "Combinação Veicular";
  DBLookup_CombinacaoVeicular =
      lista("DBLookup_CombinacaoVeicular", "COMBINACAO_VEICULAR", kSqlCombinacaoVeicular,
            Q_CombinacaoVeicular, DS_CombinacaoVeicular);
  // Both CNPJ fields take the configured CNPJ mask the romaneio screen read.
  if (romaneio)
    for (TDBEdit* cnpj : {DBEdit_FornecedorCNPJ, DBEdit_ResponsavelCNPJ})
      cnpj->EditMask = romaneio->MASK_CNPJ;
  FirstTabField = DBEdit_FornecedorCNPJ;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TObject* Sender) {
  // Closing before opening makes both lists read their views afresh each time the dialog shows.
  for (TQuery* q : {Q_TipoValePedagio, Q_CombinacaoVeicular}) {
    q->Close();
    q->Open();
  }
  TF_DetailGrid5::FormShow(Sender);
}

}  // namespace vorta
