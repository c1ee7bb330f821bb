// The write-off of an incoming note's divergences that both detail screens
// share.
#include "incoming/RegrasDivergenciasNotaEntrada.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

const char* const kSqlWorkflowDivergenciasNotaEntrada = R"sql(
SELECT DATA, USUARIO,
       CASE SITUACAO WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado' WHEN 'V' THEN 'Vistado'
                     ELSE 'Pendente' END SITUACAO,
       JUSTIFICATIVA
  FROM VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY DATA DESC, ID_APROVACAO_DIVERG_WORKFLOW DESC
)sql";

namespace {

// A divergence resolved since it was found no longer counts.
constexpr const char* kSqlDivergenciaDoTipo = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND TIPO = :TIPO AND NVL(SITUACAO, ' ') <> 'R'
)sql";

constexpr const char* kSqlInsereSolicitacaoWorkflow = R"sql(
INSERT INTO VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW
  (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)
VALUES (:ID_APROVACAO_DIVERG_WORKFLOW, :SEQUENCIAL_NOTA_ENTRADA, :DATA, :USUARIO, 'P')
)sql";

constexpr const char* kSqlUsuarioDataBaixa = R"sql(
SELECT /*PRG #1754*/ USER USUARIO, SYSDATE DATA FROM DUAL
)sql";

constexpr const char* kSqlItensCompostosNota = R"sql(
SELECT 1
  from vorta_mat.item_entrada t, vorta_mat.material m, vorta_ven.produto p
 WHERE t.codigo_material = m.codigo_material
   AND m.codigo_material = p.codigo_material
   AND p.romaneio_composicao = 1
   AND t.sequencial_nota_entrada = :p_sequencial_nota_entrada
UNION ALL
SELECT 1
  from vorta_mat.item_entrada t, vorta_mat.material m, vorta_ven.produto p
 WHERE t.codigo_material = m.codigo_material
   AND m.codigo_material = p.codigo_material
   AND p.romaneio_composicao = 0
   AND t.sequencial_nota_entrada = :p_sequencial_nota_entrada
   AND EXISTS(SELECT 1 FROM VORTA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
)sql";

void EditaNotaBaixa(TDataSet& nota) {
  if (nota.State() != dsEdit && nota.State() != dsInsert) nota.Edit();
}

// The fields a write-off sets, put back as they were when its save fails:
// the record then still shows the note the database holds. When nothing of
// the clerk's was waiting to be saved, what the record holds beyond the
// database is the write-off's alone: it is given up whole, so that leaving
// asks nothing (a Yes would only try to store the refused write-off again).
class CamposBaixaGuardados {
 public:
  CamposBaixaGuardados(TQuery& nota, std::initializer_list<const char*> campos)
      : nota_(nota), soDaBaixa_(!nota.UpdatesPending() && !RegistroAlterado(&nota)) {
    for (const char* c : campos) guardados_.push_back({c, nota.FieldByName(c)->Value()});
  }
  void Restaura() {
    if (soDaBaixa_) {
      nota_.Cancel();
      nota_.CancelUpdates();
      EditaNotaBaixa(nota_);
      return;
    }
    EditaNotaBaixa(nota_);
    for (const auto& [campo, valor] : guardados_) nota_.FieldByName(campo)->SetValue(valor);
  }

 private:
  TQuery& nota_;
  const bool soDaBaixa_;
  std::vector<std::pair<const char*, Variant>> guardados_;
};

}  // namespace

bool NotaTemDivergenciaTipo(const Variant& SequencialNota, const char* Tipo) {
  return !AbreQuery(kSqlDivergenciaDoTipo,
                    {{"SEQUENCIAL_NOTA", SequencialNota}, {"TIPO", Variant(Tipo)}})
              ->IsEmpty();
}

void RecusaDivergenciasObrigatorias(const Variant& SequencialNota, bool PeloWorkflow) {
  ValidaDivergenciasNotaEntrada(SequencialNota);
  if (!NotaTemDivergenciaTipo(SequencialNota, "O")) return;
  Recusa(
      PeloWorkflow
          ? "Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo \"Obrigatório!\""
          : "É necessário resolver todas as divergências do tipo \"Obrigatório!\"",
      mtInformation);
}

bool SolicitaAprovacaoDivergencias(TQuery& Nota, const std::function<void()>& Grava) {
  const Variant sequencial = Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!NotaTemDivergenciaTipo(sequencial, "A")) return false;
  const std::string justificativa = JustificativaBaixaDivergencias();
  if (justificativa.empty()) return false;
  CamposBaixaGuardados guardados(Nota, {"JUSTIFICATIVA_BAIXA_DIVERGEN"});
  EditaNotaBaixa(Nota);
  Nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(justificativa);
  TDatabase& banco = *Nota.Database();
  const bool abriu = !banco.InTransaction();
  if (abriu) banco.StartTransaction();
  try {
    ExecutaSQL(kSqlInsereSolicitacaoWorkflow,
               {{"ID_APROVACAO_DIVERG_WORKFLOW",
                 Variant(ProximoSequencial("vorta_mat.sq_aprovacao_diverg_workflow"))},
                {"SEQUENCIAL_NOTA_ENTRADA", sequencial},
                {"DATA", Variant(DataHoraServidor())},
                {"USUARIO", Variant(UsuarioAtual())}});
    // The save commits the request with the note.
    Grava();
  } catch (...) {
    if (abriu && banco.InTransaction()) banco.Rollback();
    guardados.Restaura();
    throw;
  }
  EditaNotaBaixa(Nota);
  return true;
}

bool BaixaDivergenciasNaNota(TQuery& Nota, std::string& EnviaWebHooks, std::string& TipoOperacao,
                             const std::function<void()>& Grava) {
  const std::string justificativa = JustificativaBaixaDivergencias();
  if (justificativa.empty()) return false;
  auto agora = AbreQuery(kSqlUsuarioDataBaixa);
  CamposBaixaGuardados guardados(
      Nota, {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN",
             "DESCRICAO_SITUACAO", "SITUACAO"});
  EditaNotaBaixa(Nota);
  Nota.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->SetValue(agora->FieldByName("USUARIO")->Value());
  Nota.FieldByName("DATA_BAIXA_DIVERGENCIA")->SetValue(agora->FieldByName("DATA")->Value());
  Nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(justificativa);
  Nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
  Nota.FieldByName("SITUACAO")->SetAsString("F");
  EnviaWebHooks = "S";
  TipoOperacao = "I";
  try {
    Grava();
  } catch (...) {
    guardados.Restaura();
    EnviaWebHooks = "N";
    throw;
  }
  EditaNotaBaixa(Nota);
  return true;
}

bool NotaTemItensCompostos(const Variant& SequencialNota) {
  return !AbreQuery(kSqlItensCompostosNota, {{"p_sequencial_nota_entrada", SequencialNota}})
              ->IsEmpty();
}

}  // namespace vorta
