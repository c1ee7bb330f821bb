// The title's attachments ("Anexos"): their rows, the commands through the
// attachment form, the file stored with its row and opened from its cell.
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

constexpr const char* kSqlAnexos = R"sql(
SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO
  FROM VORTA_FIN.TITULO_PAGAR_ANEXOS
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY ID_TITULO_PAGAR_ANEXOS
)sql";

constexpr const char* kSqlInsereAnexo = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR_ANEXOS /*PRG #4044*/
  (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)
VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)
)sql";

constexpr const char* kSqlAlteraAnexo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR_ANEXOS /*PRG #4044*/
   SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,
       DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO
 WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS
)sql";

constexpr const char* kSqlExcluiAnexo = R"sql(
DELETE FROM VORTA_FIN.TITULO_PAGAR_ANEXOS /*PRG #4044*/ WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS
)sql";

constexpr const char* kSqlGravaArquivo = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS
)sql";

constexpr const char* kSqlArquivo = R"sql(
SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM VORTA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS
)sql";

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaAnexos() {
  Q_TituloPagarAnexos = QueryDaTela(this, "Q_TituloPagarAnexos", kSqlAnexos);
  Upd_TituloPagarAnexos = AtualizacaoDaQuery(
      this, "Upd_TituloPagarAnexos", Q_TituloPagarAnexos,
      {.InsertSQL = kSqlInsereAnexo, .ModifySQL = kSqlAlteraAnexo, .DeleteSQL = kSqlExcluiAnexo});
  DS_TituloPagarAnexos = FonteDe(this, "DS_TituloPagarAnexos", Q_TituloPagarAnexos);
  Q_TituloPagarAnexos->AfterOpen = [this](TDataSet& d) {
    const bool tem = !d.IsEmpty() && !v_nota_entrada_fechado;
    B_ModificaAnexo->SetEnabled(tem);
    B_ExcluiAnexo->SetEnabled(tem);
  };
  Q_TituloPagarAnexos->AfterInsert = [this](TDataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
  Q_TituloPagarAnexos->BeforePost = [this](TDataSet& d) { Q_TituloPagarAnexosBeforePost(d); };
  Q_TituloPagarAnexos->AfterPost = [this](TDataSet& d) { Q_TituloPagarAnexosAfterPost(d); };

  tabAnexos = Pagina(this, "tabAnexos", PageControl1, "Anexos");
  TcxGridDBTableView* v =
      Grade(this, "cxGridAnexos", tabAnexos, DS_TituloPagarAnexos, &cxGridAnexos);
  cxGridAnexosDBTableView1 = v;
  Coluna(v, "DESCRICAO", "Descrição");
  TcxGridDBColumn* arquivo = Coluna(v, "NOME_ARQUIVO", "Arquivo");
  arquivo->Properties.OnButtonClick = [this](TObject* s, int) { AbreArquivoAnexo(s); };
  v->OptionsData.Editing = false;
  v->OnDblClick = [this](TObject* s) {
    if (B_ModificaAnexo->Enabled()) B_ModificaAnexoClick(s);
  };
  B_AdicionaAnexo = Botao(this, "B_AdicionaAnexo", tabAnexos, "&Adiciona", "Adiciona Anexo");
  B_ModificaAnexo = Botao(this, "B_ModificaAnexo", tabAnexos, "&Modifica", "Modifica Anexo");
  B_ExcluiAnexo = Botao(this, "B_ExcluiAnexo", tabAnexos, "E&xclui   ", "Exclui Anexo");
  B_AdicionaAnexo->OnClick = [this](TObject* s) { B_AdicionaAnexoClick(s); };
  B_ModificaAnexo->OnClick = [this](TObject* s) { B_ModificaAnexoClick(s); };
  B_ExcluiAnexo->OnClick = [this](TObject* s) { B_ExcluiAnexoClick(s); };
  PopupAnexos = make<TPopupMenu>(this, "PopupAnexos");
  ItemMenu(this, PopupAnexos, "AdicionaAnexo1", "&Adiciona", "Ins",
           [this](TObject* s) { B_AdicionaAnexoClick(s); });
  ItemMenu(this, PopupAnexos, "ModificaAnexo1", "&Modifica", "Alt+Enter",
           [this](TObject* s) { B_ModificaAnexoClick(s); });
  ItemMenu(this, PopupAnexos, "ExcluiAnexo1", "&Exclui", "Ctrl+Del",
           [this](TObject* s) { B_ExcluiAnexoClick(s); });
  cxGridAnexos->PopupMenu = PopupAnexos;
}

void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
  Q_TituloPagarAnexos->Close();
  Q_TituloPagarAnexos->ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
  Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexoClick(TObject*) {
  if (!B_AdicionaAnexo->Enabled()) return;
  TQuery* t = Titulo();
  if (t->Editing()) {
    if (t->State() == dsInsert) GravaTitulo();
    if (ModoDevolucao()) {
      Q_TituloPagarAnexos->Insert();
      F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
      F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
    } else {
      F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
    }
  }
  if (!v_nota_entrada_fechado) EditaTitulo();
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexoClick(TObject*) {
  if (!B_ModificaAnexo->Enabled() || Q_TituloPagarAnexos->IsEmpty()) return;
  if (Titulo()->State() == dsInsert) GravaTitulo();
  if (ModoDevolucao()) {
    if (!Q_TituloPagarAnexos->Editing()) Q_TituloPagarAnexos->Edit();
    F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
    F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
  } else {
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
  }
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexoClick(TObject*) {
  if (!B_ExcluiAnexo->Enabled() || Q_TituloPagarAnexos->IsEmpty()) return;
  if (ModoDevolucao()) {
    Q_TituloPagarAnexos->Delete();
    Q_TituloPagarAnexos->ApplyUpdates();
    Q_TituloPagarAnexos->CommitUpdates();
  } else {
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos);
  }
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(TDataSet& d) {
  d.FieldByName("ID_TITULO_PAGAR_ANEXOS")
      ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
  d.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      ->SetValue(Titulo()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(TDataSet& d) {
  if (Trim(d.FieldByName("NOME_ARQUIVO")->AsString()).empty())
    Recusa("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
           mtError);
  if (Trim(d.FieldByName("DESCRICAO")->AsString()).empty())
    Recusa(
        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.",
        mtError);
}

// The row and the file's bytes are written together: the file is read
// before anything is written, and both writes share one transaction, so an
// attachment is never stored without its file.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost(TDataSet& d) {
  TF_Titulo_Pagar_Detalhe_Anexos* form = F_Titulo_Pagar_Detalhe_Anexos;
  const std::string arquivo = form ? form->arquivoAnexado : std::string();
  Bytes conteudo;
  if (!arquivo.empty()) conteudo = ReadFileBytes(arquivo);
  NaTransacao(*Q_TituloPagarAnexos->Database(), [&] {
    Q_TituloPagarAnexos->ApplyUpdates();
    if (arquivo.empty()) return;
    auto q = NovaQuery(kSqlGravaArquivo);
    q->ParamByName("ARQUIVO").SetDataType(ftBlob);
    q->ParamByName("ARQUIVO").SetValue(Variant(conteudo));
    q->ParamByName("ID_TITULO_PAGAR_ANEXOS")
        .SetValue(d.FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value());
    q->ExecSQL();
  });
  Q_TituloPagarAnexos->CommitUpdates();
  if (form) form->arquivoAnexado.clear();
}

void TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo(TObject*) {
  if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
  auto q = AbreQuery(kSqlArquivo,
                     {{"ID_TITULO_PAGAR_ANEXOS",
                       Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->Value()}});
  if (q->IsEmpty()) return;
  AbreAnexo(q->FieldByName("NOME_ARQUIVO")->AsString(),
            q->FieldByName("ARQUIVO")->Value().AsBytes());
}

}  // namespace vorta
