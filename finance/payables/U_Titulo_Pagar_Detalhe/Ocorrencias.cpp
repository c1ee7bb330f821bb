// The occurrences of the title ("Ocorrências"): their rows, the commands
// that add and delete them through the occurrence form, the rights and
// order their deletion keeps, and the remark viewer.
#include <memory>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/payables/U_Titulo_Pagar_Ocorrencia.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlHistoricoOcorrencia = R"sql(
SELECT /*PRG #4044*/ H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO,
       SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,
       (SELECT MAX(L.ID_OCORRENCIA_LOGISTICA) FROM VORTA_FIN.OCORRENCIA_LOGISTICA L
         WHERE L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA) id_ocorrencia_logistica
  FROM VORTA_FIN.HISTORICO_OCORRENCIA H, VORTA_FIN.OCORRENCIA_PAGAR O
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND O.ID_OCORRENCIA_PAGAR (+) = H.ID_OCORRENCIA_PAGAR
 ORDER BY H.DATA_CRIACAO
)sql";

constexpr const char* kSqlInsereOcorrencia = R"sql(
INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA /*PRG #4044*/
  (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO,
   OBSERVACAO, DATA_CRIACAO)
VALUES
  (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO,
   :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO)
)sql";

constexpr const char* kSqlAlteraOcorrencia = R"sql(
UPDATE VORTA_FIN.HISTORICO_OCORRENCIA /*PRG #4044*/
   SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,
       DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO
 WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA
)sql";

constexpr const char* kSqlExcluiOcorrencia = R"sql(
DELETE FROM VORTA_FIN.HISTORICO_OCORRENCIA /*PRG #4044*/ WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA
)sql";

constexpr const char* kSqlPermissaoTipo = R"sql(
SELECT /*PRG #4044*/ DESCRICAO, VORTA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO,
       NVL(ATUALIZA_TITULO, 0) ATUALIZA_TITULO
  FROM VORTA_FIN.OCORRENCIA_PAGAR
 WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR
)sql";

constexpr const char* kSqlPermiteExcluir = R"sql(
SELECT /*PRG #4044*/ PERMITE_EXCLUIR_OCORRENCIA FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = :USERNAME
)sql";

constexpr const char* kSqlUltimaAtualizacao = R"sql(
SELECT /*PRG #4044*/ MAX(H.DATA_CRIACAO) DATA_CRIACAO
  FROM VORTA_FIN.HISTORICO_OCORRENCIA H, VORTA_FIN.OCORRENCIA_PAGAR O
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR
   AND NVL(O.ATUALIZA_TITULO, 0) = 1
)sql";

// The other occurrences of the title that gave the same number a value:
// the latest of them is what the number goes back to once one is deleted.
constexpr const char* kSqlOutrasAtualizacoesNumero = R"sql(
SELECT /*PRG #4044*/ COUNT(*) QUANTIDADE
  FROM VORTA_FIN.HISTORICO_OCORRENCIA H, VORTA_FIN.OCORRENCIA_PAGAR O
 WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND H.ID_HISTORICO_OCORRENCIA <> :ID_HISTORICO_OCORRENCIA
   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR
   AND O.CAMPO_MODIFICACAO = :CAMPO_MODIFICACAO
   AND NVL(O.ATUALIZA_TITULO, 0) = 1
   AND LENGTH(TRIM(H.COMPLEMENTO)) > 0
   AND TRIM(H.COMPLEMENTO) <> '.'
)sql";

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaOcorrencia() {
  Q_HistoricoOcorrencia = QueryDaTela(this, "Q_HistoricoOcorrencia", kSqlHistoricoOcorrencia);
  Upd_HistoricoOcorrencia =
      AtualizacaoDaQuery(this, "Upd_HistoricoOcorrencia", Q_HistoricoOcorrencia,
                         {.InsertSQL = kSqlInsereOcorrencia,
                          .ModifySQL = kSqlAlteraOcorrencia,
                          .DeleteSQL = kSqlExcluiOcorrencia});
  DS_HistoricoOcorrencia = FonteDe(this, "DS_HistoricoOcorrencia", Q_HistoricoOcorrencia);
  Q_HistoricoOcorrencia->AfterInsert = [this](TDataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
  Q_HistoricoOcorrencia->BeforePost = [this](TDataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
  Q_HistoricoOcorrencia->AfterPost = [this](TDataSet& d) { Q_HistoricoOcorrenciaAfterPost(d); };
  Q_HistoricoOcorrencia->BeforeDelete = [this](TDataSet& d) {
    Q_HistoricoOcorrenciaBeforeDelete(d);
  };

  TabSheet5 = Pagina(this, "TabSheet5", PageControl1, "Ocorrências");
  TcxGridDBTableView* v =
      Grade(this, "cxGridOcorrencia", TabSheet5, DS_HistoricoOcorrencia, &cxGridOcorrencia);
  cxGridOcorrenciaDBTableView1 = v;
  Coluna(v, "ID_HISTORICO_OCORRENCIA", "Id");
  Coluna(v, "DATA", "Data");
  Coluna(v, "USUARIO", "Usuário");
  Coluna(v, "ID_OCORRENCIA_PAGAR", "Ocorrência");
  TcxGridDBColumn* descricao = Coluna(v, "DESCRICAO_OCORRENCIA", "Descrição");
  Coluna(v, "COMPLEMENTO", "Complemento");
  Coluna(v, "OBSERVACAO_MOSTRAR", "Observação");
  v->OptionsData.Editing = false;
  // The description cell of a row with a remark shows the whole remark.
  v->OnCellClick = [this, descricao](TObject*, TcxGridDBColumn* coluna) {
    if (coluna != descricao || Q_HistoricoOcorrencia->IsEmpty()) return;
    const std::string observacao =
        Q_HistoricoOcorrencia->FieldByName("OBSERVACAO_MOSTRAR")->AsString();
    if (Trim(observacao).empty()) return;
    auto viewer = std::make_unique<TF_Titulo_Pagar_Ocorrencia>(nullptr);
    viewer->Mostra(observacao);
  };
  B_AdicionaOcorrencia = Botao(this, "B_AdicionaOcorrencia", TabSheet5, "Adiciona");
  B_ExcluiOcorrencia = Botao(this, "B_ExcluiOcorrencia", TabSheet5, "Exclui");
  B_AdicionaOcorrencia->OnClick = [this](TObject* s) { B_AdicionaOcorrenciaClick(s); };
  B_ExcluiOcorrencia->OnClick = [this](TObject* s) { B_ExcluiOcorrenciaClick(s); };
  PopupOcorrencia = make<TPopupMenu>(this, "PopupOcorrencia");
  ItemMenu(this, PopupOcorrencia, "AdicionaOcorrencia1", "Adiciona", "Ins", [this](TObject*) {
    if (B_AdicionaOcorrencia->Enabled()) B_AdicionaOcorrencia->Click();
  });
  ItemMenu(this, PopupOcorrencia, "ExcluiOcorrencia1", "Exclui", "Ctrl+Del", [this](TObject*) {
    if (B_ExcluiOcorrencia->Enabled()) B_ExcluiOcorrencia->Click();
  });
  cxGridOcorrencia->PopupMenu = PopupOcorrencia;
}

void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
  Q_HistoricoOcorrencia->Close();
  Q_HistoricoOcorrencia->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_HistoricoOcorrencia->Open();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaOcorrenciaClick(TObject*) {
  SalvaAntesDoFilho();
  if (ModoDevolucao()) {
    Q_HistoricoOcorrencia->Insert();
    F_Titulo_Pagar_Detalhe_Ocorrencia->MainTable = Q_HistoricoOcorrencia;
    F_Titulo_Pagar_Detalhe_Ocorrencia->ShowModal();
  } else {
    F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
  }
  RecarregaTitulo();
  EditaTitulo();
  AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet& d) {
  d.FieldByName("ID_HISTORICO_OCORRENCIA")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_HISTORICO_OCORRENCIA")));
  d.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  d.FieldByName("USUARIO")->SetAsString(UsuarioAtual());
  const TDateTime agora = DataHoraServidor();
  d.FieldByName("DATA")->SetValue(Variant(DateOf(agora)));
  d.FieldByName("DATA_CRIACAO")->SetValue(Variant(agora));
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet& d) {
  TWinControl* foco = F_Titulo_Pagar_Detalhe_Ocorrencia
                          ? F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit_Ocorrencia
                          : nullptr;
  if (foco && !foco->CanFocus()) foco = nullptr;
  auto tipo = AbreQuery(kSqlPermissaoTipo,
                        {{"ID_OCORRENCIA_PAGAR", d.FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  if (!tipo->IsEmpty() && ValorOuZero(tipo->FieldByName("PERMISSAO")->Value()) != 1)
    Recusa(MensagemPermissaoOcorrencia(tipo->FieldByName("DESCRICAO")->AsString()), mtError, foco);
  if (Trim(d.FieldByName("COMPLEMENTO")->AsString()).empty())
    Recusa("Por Favor informe o Complemento!", mtWarning, foco);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(TDataSet&) {
  if (lista_) lista_->Log_Vorta = lista_->TextoLog();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet& d) {
  if (!d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() &&
      d.FieldByName("ORIGEM")->AsString() == "A" &&
      d.FieldByName("OBSERVACAO")->AsString().rfind("(CVF)", 0) == 0)
    Recusa(
        "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por favor verifique.",
        mtError);
  auto tipo = AbreQuery(kSqlPermissaoTipo,
                        {{"ID_OCORRENCIA_PAGAR", d.FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  if (tipo->IsEmpty() || ValorOuZero(tipo->FieldByName("ATUALIZA_TITULO")->Value()) != 1) return;
  auto ultima =
      AbreQuery(kSqlUltimaAtualizacao,
                {{"SEQUENCIAL_TITULO_PAGAR", d.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
  if (ultima->Fields(0)->IsNull() ||
      d.FieldByName("DATA_CRIACAO")->AsFloat() != ultima->Fields(0)->AsFloat())
    Recusa(
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.",
        mtError);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiOcorrenciaClick(TObject*) {
  TQuery* h = Q_HistoricoOcorrencia;
  if (!h->Active() || h->IsEmpty()) return;
  // 1.
  auto permite = AbreQuery(kSqlPermiteExcluir, {{"USERNAME", Variant(Trim(UsuarioAtual()))}});
  if (permite->IsEmpty() || ValorOuZero(permite->Fields(0)->Value()) == 0)
    Recusa("Usuário não possui permissão para excluir a Ocorrência !", mtInformation);
  auto tipo = AbreQuery(kSqlPermissaoTipo,
                        {{"ID_OCORRENCIA_PAGAR", h->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  if (!tipo->IsEmpty() && ValorOuZero(tipo->FieldByName("PERMISSAO")->Value()) != 1)
    Recusa("Operação não permitida! Usuário: \"" + Trim(UsuarioAtual()) +
               "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
           mtError);
  // 2.
  TQuery* t = Titulo();
  if (t->State() == dsEdit && t->FieldByName("DATA_BAIXA")->IsNull()) GravaTitulo();
  // 3.
  if (!h->FieldByName("id_ocorrencia_logistica")->IsNull())
    Recusa("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
               h->FieldByName("id_ocorrencia_logistica")->AsString() +
               "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
           mtInformation);
  AvisaNumeroMantido();
  // 4.
  if (ModoDevolucao()) {
    h->Delete();
    h->ApplyUpdates();
    h->CommitUpdates();
  } else {
    F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(h);
  }
  RecarregaTitulo();
  EditaTitulo();
  AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::AvisaNumeroMantido() {
  // The number a title had before its first new-number occurrence is kept
  // nowhere: deleting the last such occurrence leaves the number it gave,
  // and the clerk is told so before he confirms.
  TQuery* h = Q_HistoricoOcorrencia;
  const std::string campo = Trim(h->FieldByName("CAMPO_MODIFICACAO")->AsString());
  if (campo != "U" && campo != "R") return;
  const std::string complemento = Trim(h->FieldByName("COMPLEMENTO")->AsString());
  if (complemento.empty() || complemento == ".") return;
  auto tipo = AbreQuery(kSqlPermissaoTipo,
                        {{"ID_OCORRENCIA_PAGAR", h->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  if (tipo->IsEmpty() || ValorOuZero(tipo->FieldByName("ATUALIZA_TITULO")->Value()) != 1) return;
  // Only a delete its order lets through.
  const Variant titulo = h->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  auto ultima = AbreQuery(kSqlUltimaAtualizacao, {{"SEQUENCIAL_TITULO_PAGAR", titulo}});
  if (ultima->Fields(0)->IsNull() ||
      h->FieldByName("DATA_CRIACAO")->AsFloat() != ultima->Fields(0)->AsFloat())
    return;
  auto outras =
      AbreQuery(kSqlOutrasAtualizacoesNumero,
                {{"SEQUENCIAL_TITULO_PAGAR", titulo},
                 {"ID_HISTORICO_OCORRENCIA", h->FieldByName("ID_HISTORICO_OCORRENCIA")->Value()},
                 {"CAMPO_MODIFICACAO", Variant(campo)}});
  if (ValorOuZero(outras->Fields(0)->Value()) > 0) return;
  const bool banco = campo == "R";
  const std::string numero =
      Trim(Titulo()->FieldByName(banco ? "NUMERO_TITULO_BANCO" : "NUMERO_TITULO")->AsString());
  const std::string qual = banco ? "número banco" : "número";
  MessageDlg("Atenção! A exclusão desta ocorrência não restaura o " + qual +
                 " anterior do título: o título continuará com o " + qual + " \"" + numero + "\".",
             mtInformation, {mbOK});
}

}  // namespace vorta
