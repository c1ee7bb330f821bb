// The attachments tab: the files attached to the note and to its payable
// titles, stored whole in the database. The note's own are added, described
// again and removed in the attachment dialog; any listed file opens with the
// desktop's program from the user's temporary folder.
#include "frame/BotoesToolBar.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// The note's own attachments, then those of its payable titles: its own
// titles (unless they are instalments or a cattle settlement's), the
// titles of its instalments and those of the settlements it belongs to.
constexpr const char* kSqlAnexos = R"sql(
SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_NOTA_ENTRADA_ANEXOS,
       A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, TA.DESCRICAO, TA.NOME_ARQUIVO,
       NULL ID_NOTA_ENTRADA_ANEXOS, NULL SEQUENCIAL_NOTA_ENTRADA, TA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO
  FROM VORTA_FIN.TITULO_PAGAR_ANEXOS TA, VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_PAGAR
   AND ((T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
         AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.VENCIMENTOS_NOTA V
                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
         AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF
                          WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM VORTA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
     OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT AF.SEQUENCIAL_TITULO_PAGAR
                                        FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF,
                                             VORTA_PEC.ACERTO_NOTA_FISCAL AN
                                       WHERE AN.ID_ACERTO = AF.ID_ACERTO
                                         AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))
)sql";

constexpr const char* kSqlInsereAnexo = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_ANEXOS
  (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)
VALUES
  (:ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA, :DESCRICAO, :NOME_ARQUIVO)
)sql";

constexpr const char* kSqlAlteraAnexo = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_ANEXOS
   SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlExcluiAnexo = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlGravaArquivo = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_ANEXOS
   SET ARQUIVO = :ARQUIVO
WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS
)sql";

constexpr const char* kSqlArquivoNota = R"sql(
SELECT NOME_ARQUIVO, ARQUIVO FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO
)sql";

constexpr const char* kSqlArquivoTitulo = R"sql(
SELECT NOME_ARQUIVO, ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaAnexos() {
  using Tela = TF_Nota_Entrada_Detalhe_Novo;
  Q_NotaEntradaAnexos->SQL.SetText(kSqlAnexos);
  Upd_NotaEntradaAnexos->InsertSQL.SetText(kSqlInsereAnexo);
  Upd_NotaEntradaAnexos->ModifySQL.SetText(kSqlAlteraAnexo);
  Upd_NotaEntradaAnexos->DeleteSQL.SetText(kSqlExcluiAnexo);
  Q_NotaEntradaAnexos->AfterInsert = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
  Q_NotaEntradaAnexos->BeforePost = [this](TDataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
  Q_NotaEntradaAnexos->AfterPost = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterPost(d); };
  Q_NotaEntradaAnexos->AfterScroll = [this](TDataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };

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

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled() || Vazio(Q_NotaEntradaAnexos)) return;
  GravaNotaAntes(*this);
  F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || Vazio(Q_NotaEntradaAnexos)) return;
  GravaNotaAntes(*this);
  F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick(TObject* Sender) {
  B_ModificaAnexosClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(TDataSet& ds) {
  const std::string situacao = Texto(Nota(), "SITUACAO");
  if (situacao == "F" || situacao == "C" || situacao == "R") return;
  const bool daNota = ds.Active() && !ds.IsEmpty() && Texto(&ds, "TIPO") == "N";
  B_ModificaAnexos->SetEnabled(daNota);
  B_ExcluiAnexos->SetEnabled(daNota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(TDataSet& ds) {
  const double id = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_ANEXOS");
  ds.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->SetValue(id);
  ds.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  ds.FieldByName("TIPO")->SetAsString("N");
  ds.FieldByName("ORIGEM")->SetAsString("Nota Entrada");
  ds.FieldByName("ID_ANEXO")->SetValue(id);
  // A new row is the note's own: its buttons as for any row of the note.
  Q_NotaEntradaAnexosAfterScroll(ds);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(TDataSet& ds) {
  if (Texto(&ds, "NOME_ARQUIVO").empty())
    Recusa("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
           mtError);
  if (Texto(&ds, "DESCRICAO").empty())
    Recusa(
        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
        "verifique.",
        mtError);
}

// The row and the file's bytes are written together: the file is read
// before anything is written, and both writes share one transaction, so an
// attachment is never stored without its file.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(TDataSet& ds) {
  TF_Nota_Entrada_Detalhe_Anexos_Novo* dialogo = F_Nota_Entrada_Detalhe_Anexos_Novo;
  const std::string arquivo = dialogo ? dialogo->arquivoAnexado : std::string();
  Bytes conteudo;
  if (!arquivo.empty()) conteudo = ReadFileBytes(arquivo);
  TDatabase* banco = Q_NotaEntradaAnexos->Database();
  NaTransacao(*banco, [&] {
    Q_NotaEntradaAnexos->ApplyUpdates();
    if (arquivo.empty()) return;
    auto q = NovaQuery(kSqlGravaArquivo);
    q->ParamByName("ARQUIVO").SetDataType(ftBlob);
    q->ParamByName("ARQUIVO").SetValue(Variant(conteudo));
    q->ParamByName("ID_NOTA_ENTRADA_ANEXOS")
        .SetValue(ds.FieldByName("ID_NOTA_ENTRADA_ANEXOS")->Value());
    q->ExecSQL();
  });
  // Written: the dialog's own save finds nothing left to apply.
  Q_NotaEntradaAnexos->CommitUpdates();
  if (dialogo) dialogo->arquivoAnexado.clear();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
  if (Vazio(Q_NotaEntradaAnexos)) return;
  const bool daNota = Texto(Q_NotaEntradaAnexos, "TIPO") == "N";
  auto q = AbreQuery(daNota ? kSqlArquivoNota : kSqlArquivoTitulo,
                     {{"ID_ANEXO", Q_NotaEntradaAnexos->FieldByName("ID_ANEXO")->Value()}});
  if (q->IsEmpty()) return;
  AbreAnexo(q->FieldByName("NOME_ARQUIVO")->AsString(),
            q->FieldByName("ARQUIVO")->Value().AsBytes());
}

}  // namespace vorta
