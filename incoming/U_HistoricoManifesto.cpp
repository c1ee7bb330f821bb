/*
 * Shows the recorded events of one access key, newest first, with the web service's answer below
 * the grid. Grid and memo share DS_Historico, so the memo follows the selected row. No method here
 * picks the first key: CHAVE has to be set and the query opened by the form's user, and the button
 * then reloads that same key.
 */
#include "incoming/U_HistoricoManifesto.h"

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

TF_HistoricoManifesto* F_HistoricoManifesto = nullptr;

namespace {

// An event may be stored as a digit or as two letters, and both forms give the same text: '2' and
// 'CC' read alike. A code outside the list yields NULL and leaves the event column blank.
constexpr const char* kSqlHistorico = R"sql(
SELECT H.*,
       DECODE(H.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
              '2', 'Ciência da Operação', 'CC', 'Ciência da Operação',
              '3', 'Desconhecimento', 'DO', 'Desconhecimento',
              '4', 'Operação não Realizada', 'OR', 'Operação não Realizada',
              'X', 'Desacordo') DESCR_EVENTO
  FROM VORTA_NFE.HISTORICO_MANIFESTO H
 WHERE H.CHAVE_ACESSO = :CHAVE
 ORDER BY H.DATA_EVENTO DESC
)sql";

}  // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Histórico de Manifestação do Destinatário";
  B_Novo->Hide();
  // The inherited save button is reused as the reload button, through the B_GravaClick override.
  B_Grava->Caption = "&Sincronizar";
  B_Grava->Hint = "Envia Ciencia da Operação para verificar situação da nota";
  Q_Historico = QueryDaTela(this, "Q_Historico", kSqlHistorico);
  // Changes to the rows stay in memory until they are applied.
  Q_Historico->CachedUpdates = true;
  DS_Historico = FonteDe(this, "DS_Historico", Q_Historico);
  cxGrid1DBTableView1 = Grade(this, "cxGrid1", this, DS_Historico, &cxGrid1);
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"CHAVE_ACESSO", "Chave"},
                                      {"DESCR_EVENTO", "Evento"},
                                      {"DATA_EVENTO", "Data Evento"},
                                      {"USUARIO", "Usuário"},
                                      {"JUSTIFICATIVA", "Justificativa"}})
    Coluna(cxGrid1DBTableView1, campo, titulo);
  pnlRetorno = Painel(this, "pnlRetorno", this, alBottom);
  pnlRetorno->Caption = "   Retorno Web Service";
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", pnlRetorno);
  DBMemo1->MaxLength = 512;
  DBMemo1->bind(DS_Historico, "WEBSERVICE_RETORNO");
}

TF_HistoricoManifesto::~TF_HistoricoManifesto() {
  if (F_HistoricoManifesto == this) F_HistoricoManifesto = nullptr;
}

// The newest events come back; the hint's synchronisation is the database's.
void TF_HistoricoManifesto::B_GravaClick(TObject*) {
  // The key is read back from the parameter and set again around the reopening, so the reload
  // stays on the same document; chave also keeps a copy of it.
  chave = Q_Historico->ParamByName("CHAVE").AsString();
  Q_Historico->Close();
  Q_Historico->ParamByName("CHAVE").SetValue(Variant(chave));
  Q_Historico->Open();
}

}  // namespace vorta
