/*
 * Edits one row of an invoice item's cost distribution: its amount, account, cost object, asset,
 * fuel figures and service order. The controls are bound to the item form's data source, and the
 * totals, the note, the category and the transaction are also reached through that form. FormShow
 * unlocks the controls left over from an earlier row, then locks or hides what the category, the
 * account or a trip expense rules out. Exit handlers check a typed code and fill in its
 * description; the search buttons set the field and then call the same handler. Grava runs the
 * exit handling before it posts the row, so the checks come ahead of the write.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor sets this back to null when it still points to the form being destroyed.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;

namespace {

// Inactive and unknown cost objects both give no row, so edtObjetoCustoExit answers them with one
// message.
constexpr const char* kSqlObjetoCusto = R"sql(
SELECT O.DESCRICAO
  FROM VORTA_GER.OBJETO_CUSTO O
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
)sql";

// The trip expense the row was made from, looked up through the supplier's
// expenses.
constexpr const char* kSqlDespesaDaLinha = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CTE_VIAGEM_DESPESA D
 WHERE D.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// Fleet vehicles in use and industrial objects of any company, by their
// asset's description.
constexpr const char* kSqlPesquisaBemCustoDetalheNovo = R"sql(
SELECT SUBSTR(B.DESCRICAO, 1, 40) "Descrição", B.CODIGO_BEM "Código", E.NUMERO_PLACA "Placa"
  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_FIS.BEM B
 WHERE B.ID_BEM = E.ID_BEM
   AND E.ATIVO_INATIVO = 'A'
   AND UPPER(B.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
UNION ALL
SELECT SUBSTR(B.DESCRICAO, 1, 40) "Descrição", B.CODIGO_BEM "Código", NULL "Placa"
  FROM VORTA_MAN.OBJETO_INDUSTRIA O, VORTA_FIS.BEM B
 WHERE B.ID_BEM = O.ID_BEM
   AND UPPER(B.DESCRICAO) LIKE UPPER(:wordsearch) ESCAPE '\'
 ORDER BY 1
)sql";

// The vehicle (active or not) or industrial object (always active) of the
// code in the note's company, its branches, its head company and the head
// company's other branches.
constexpr const char* kSqlBemEquipamento = R"sql(
SELECT B.ID_BEM, B.DESCRICAO, B.CODIGO_OBJETO_CUSTO,
       CASE WHEN E.ATIVO_INATIVO = 'A' THEN 1 ELSE 0 END ATIVO
  FROM VORTA_FRO.EQUIPAMENTO E, VORTA_FIS.BEM B
 WHERE B.ID_BEM = E.ID_BEM
   AND B.CODIGO_BEM = :CODIGO_BEM
   AND (B.CODIGO_EMPRESA = :EMPRESA
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA = :EMPRESA
                                    OR F.CODIGO_EMPRESA IN
                                       (SELECT M.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL M
                                         WHERE M.CODIGO_EMPRESA_FILIAL = :EMPRESA)))
UNION ALL
SELECT B.ID_BEM, B.DESCRICAO, B.CODIGO_OBJETO_CUSTO, 1 ATIVO
  FROM VORTA_MAN.OBJETO_INDUSTRIA O, VORTA_FIS.BEM B
 WHERE B.ID_BEM = O.ID_BEM
   AND B.CODIGO_BEM = :CODIGO_BEM
   AND (B.CODIGO_EMPRESA = :EMPRESA
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)
        OR B.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM VORTA_FIS.FILIAL F
                                 WHERE F.CODIGO_EMPRESA = :EMPRESA
                                    OR F.CODIGO_EMPRESA IN
                                       (SELECT M.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL M
                                         WHERE M.CODIGO_EMPRESA_FILIAL = :EMPRESA)))
)sql";

// Offers only orders not yet closed, newest first. The number is turned into text so that part of
// it can be searched with LIKE. The order number has to stay the first column, since
// btnOsManutencaoClick asks for the value of column 1.
constexpr const char* kSqlPesquisaOsManutencao = R"sql(
SELECT O.SEQUENCIAL_ORDEM_SERVICO "Ordem Serviço", O.DESCRICAO "Descrição",
       O.DATA_ABERTURA "Data Abertura"
  FROM VORTA_MAN.ORDEM_SERVICO O
 WHERE O.DATA_ENCERRAMENTO IS NULL
   AND TO_CHAR(O.SEQUENCIAL_ORDEM_SERVICO) LIKE :wordsearch ESCAPE '\'
 ORDER BY O.DATA_ABERTURA DESC
)sql";

// Open or closed: a typed maintenance order is only described.
constexpr const char* kSqlOsManutencao = R"sql(
SELECT SUBSTR(O.DESCRICAO, 1, 255) DESCRICAO
  FROM VORTA_MAN.ORDEM_SERVICO O
 WHERE O.SEQUENCIAL_ORDEM_SERVICO = :NUMERO
)sql";

// The open fleet orders of the asset's vehicle.
constexpr const char* kSqlPesquisaOsFrotas = R"sql(
SELECT O.NUMERO_ORDEM_SERVICO "Ordem Serviço", O.DATA_ABERTURA "Data Abertura"
  FROM VORTA_FRO.ORDEM_SERVICO O, VORTA_FRO.EQUIPAMENTO E
 WHERE O.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO
   AND E.ID_BEM = :ID_BEM
   AND O.DATA_ENCERRAMENTO IS NULL
   AND TO_CHAR(O.NUMERO_ORDEM_SERVICO) LIKE :wordsearch ESCAPE '\'
 ORDER BY O.DATA_ABERTURA DESC
)sql";

// Stricter than the maintenance lookup: the order must still be open and belong to the vehicle of
// the row's asset. A fleet order is described by its opening date, already formatted as text
// because it goes into the same field as a maintenance order's description.
constexpr const char* kSqlOsFrotas = R"sql(
SELECT TO_CHAR(O.DATA_ABERTURA, 'DD/MM/YYYY') ABERTURA
  FROM VORTA_FRO.ORDEM_SERVICO O, VORTA_FRO.EQUIPAMENTO E
 WHERE O.NUMERO_ORDEM_SERVICO = :NUMERO
   AND O.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO
   AND E.ID_BEM = :ID_BEM
   AND O.DATA_ENCERRAMENTO IS NULL
)sql";

}  // namespace

// Builds the controls and wires their handlers; what is visible or locked is decided later, in
// FormShow. The handlers work through item_, so the item form has to stay alive as long as this
// one is in use.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner,
                                                           TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_DetailGrid2(owner), item_(item) {
  Caption = "Detalhes da Distribuição Financeira";
  TDataSource* ds = item_->DS_Objeto_Custo_Empenho;
  TGroupBox* valor = Grupo(this, "gbValor", this, "Valor");
  lbDistribuido = Rotulo(this, "lbDistribuido", valor, "Distribuído R$ ");
  lbADistribuir = Rotulo(this, "lbADistribuir", valor, "A Distribuir R$ ");
  edtValor = CampoDB(this, "edtValor", valor, ds, "VALOR");
  // Leaving the amount refreshes both totals, so the clerk sees what is left to distribute before
  // going on.
  edtValor->OnExit = [this](TObject*) { Atualiza_Valores(); };
  TGroupBox* destino = Grupo(this, "gbDestino", this, "Destino");
  Rotulo(this, "lbEmpenho", destino, "Conta Contábil");
  edtEmpenho = CampoDB(this, "edtEmpenho", destino, ds, "CODIGO_EMPENHO");
  edtEmpenho->OnExit = [this](TObject* s) { edtEmpenhoExit(s); };
  txtEmpenho = TextoDB(this, "txtEmpenho", destino, ds, "DESCRICAO_EMPENHO");
  Rotulo(this, "lbObjetoCusto", destino, "Objeto Custo");
  edtObjetoCusto = CampoDB(this, "edtObjetoCusto", destino, ds, "CODIGO_OBJETO_CUSTO");
  edtObjetoCusto->OnExit = [this](TObject* s) { edtObjetoCustoExit(s); };
  txtObjetoCusto = TextoDB(this, "txtObjetoCusto", destino, ds, "DESCRICAO_OBJETO_CUSTO");
  lbBem = Rotulo(this, "lbBem", destino, "Bem");
  edtBem = CampoDB(this, "edtBem", destino, ds, "CODIGO_BEM");
  edtBem->OnExit = [this](TObject* s) { edtBemExit(s); };
  btnBem = Botao(this, "btnBem", destino, "", "Pesquisar Bem");
  btnBem->OnClick = [this](TObject* s) { btnBemClick(s); };
  LigaF3(edtBem, btnBem);
  txtBem = TextoDB(this, "txtBem", destino, ds, "DESCRICAO_BEM");
  gbFrotas = Grupo(this, "gbFrotas", this, "Frotas");
  Rotulo(this, "lbQuantidadeCombustivel", gbFrotas, "Quantidade");
  edtQuantidadeCombustivel =
      CampoDB(this, "edtQuantidadeCombustivel", gbFrotas, ds, "QUANTIDADE_COMBUSTIVEL");
  Rotulo(this, "lbKmAtual", gbFrotas, "KM Atual");
  edtKmAtual = CampoDB(this, "edtKmAtual", gbFrotas, ds, "KM_ATUAL");
  // The totals are refreshed only while the amount can take the focus. On a row locked by
  // TravaDespesaViagem edtValor is disabled, and leaving these fields does nothing.
  for (TDBEdit* e : {edtQuantidadeCombustivel, edtKmAtual})
    e->OnExit = [this](TObject*) {
      if (edtValor->CanFocus()) Atualiza_Valores();
    };
  gbManutencao = Grupo(this, "gbManutencao", this, "Manutenção Industrial");
  Rotulo(this, "lbOsManutencao", gbManutencao, "Ordem Serviço");
  edtOsManutencao =
      CampoDB(this, "edtOsManutencao", gbManutencao, ds, "NUM_OS_MANUTENCAO_INDUSTRIAL");
  edtOsManutencao->OnExit = [this](TObject* s) { edtOsManutencaoExit(s); };
  btnOsManutencao = Botao(this, "btnOsManutencao", gbManutencao, "", "Pesquisar Ordem de Serviço");
  btnOsManutencao->OnClick = [this](TObject* s) { btnOsManutencaoClick(s); };
  LigaF3(edtOsManutencao, btnOsManutencao);
  Rotulo(this, "lbQtdeOsManutencao", gbManutencao, "Quantidade");
  // Bound to the same field as edtQtdeOsFrotas below. That works because FormShow shows at most
  // one of the two order groups, so a row has a single order quantity.
  edtQtdeOsManutencao =
      CampoDB(this, "edtQtdeOsManutencao", gbManutencao, ds, "QUANTIDADE_OS_MANUTENCAO");
  gbOsFrotas = Grupo(this, "gbOsFrotas", this, "Ordem de Serviço Frotas");
  Rotulo(this, "lbOsFrotas", gbOsFrotas, "Ordem Serviço");
  edtOsFrotas = CampoDB(this, "edtOsFrotas", gbOsFrotas, ds, "NUM_OS_FROTAS");
  edtOsFrotas->OnExit = [this](TObject* s) { edtOsFrotasExit(s); };
  btnOsFrotas = Botao(this, "btnOsFrotas", gbOsFrotas, "", "Pesquisar Ordem de Serviço");
  btnOsFrotas->OnClick = [this](TObject* s) { btnOsFrotasClick(s); };
  LigaF3(edtOsFrotas, btnOsFrotas);
  Rotulo(this, "lbQtdeOsFrotas", gbOsFrotas, "Quantidade");
  edtQtdeOsFrotas = CampoDB(this, "edtQtdeOsFrotas", gbOsFrotas, ds, "QUANTIDADE_OS_MANUTENCAO");
  // Placed on the form and not in a group, because both kinds of order use it: it shows a
  // maintenance order's description or a fleet order's opening date.
  txtOrdemServico = TextoDB(this, "txtOrdemServico", this, ds, "DESC_ORDEM_SERVICO");
  for (TDBEdit* e : {edtQtdeOsManutencao, edtQtdeOsFrotas})
    e->OnExit = [this](TObject*) {
      if (edtValor->CanFocus()) Atualiza_Valores();
    };
  FirstTabField = edtValor;
}

// Clears the global pointer only if it refers to this form, so destroying one instance doesn't
// wipe the pointer to another.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo == this)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo = nullptr;
}

// The item form does the sums; this only has them redone and copies the results to the labels.
// Callers that read item_->a_distribuir, such as B_NovoClick, call this first to get current
// figures.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
  item_->AtualizaTotaisCusto();
  lbDistribuido->Caption = "Distribuído R$ " + FormatFloat(",0.00", item_->valor_distribuido);
  lbADistribuir->Caption = "A Distribuir R$ " + FormatFloat(",0.00", item_->a_distribuir);
}

// Applies what the account says about cost objects. With centre 1 and object 1, the account's own
// cost object is written to the row and the field is locked. With any other non-zero centre, the
// field is opened and keeps its value. With centre 0, the cost object is cleared and the field is
// locked, even if the object flag is 1.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(
    const Variant& codigo_empenho) {
  const TDadosContaEmpenho conta =
      DadosContaEmpenho(ValorOuZero(codigo_empenho),
                        ValorOuZero(item_->Nota()->FieldByName("CODIGO_EMPRESA")->Value()));
  possui_centro_custo = conta.PossuiCentroCusto;
  possui_objeto_custo = conta.PossuiObjetoCusto;
  codigo_conta_contabil = conta.CodigoContaContabil;
  // The row must be in edit or insert state before its fields can be set. FormShow and the exit
  // handler both come through here, so the state is checked and not assumed.
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  auto objeto = [&](const Variant& codigo, const Variant& descricao) {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(codigo);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(descricao);
  };
  if (possui_centro_custo == 1 && possui_objeto_custo == 1) {
    objeto(conta.CodigoObjetoCusto, Variant(conta.DescricaoObjetoCusto));
    edtObjetoCusto->SetEnabled(false);
    // ReadOnly is what carries this lock. FormShow goes on to call TravaDespesaViagem, which sets
    // Enabled anew for this field, and edtBemExit tests ReadOnly to decide whether the asset may
    // replace the cost object.
    edtObjetoCusto->ReadOnly = true;
  } else if (possui_centro_custo != 0) {
    edtObjetoCusto->SetEnabled(true);
    edtObjetoCusto->ReadOnly = false;
  } else {
    // Code and description are cleared together, so no description is left standing beside an
    // empty code.
    objeto(Variant(), Variant());
    edtObjetoCusto->SetEnabled(false);
    edtObjetoCusto->ReadOnly = true;
  }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TObject* Sender) {
  // Read again each time the form is shown and kept for edtEmpenhoExit, which chooses its checks
  // by it.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  // Undoes the lock a previous row's account may have left. It must come before
  // verifica_conta_contabil, which may lock the field again for this row.
  edtObjetoCusto->SetEnabled(true);
  edtObjetoCusto->ReadOnly = false;
  // Only a row already being edited is checked here; for a row being inserted the check runs when
  // the clerk leaves the account field.
  if (plano_contas_unificado == 1 && MainTable->State() == dsEdit)
    verifica_conta_contabil(MainTable->FieldByName("CODIGO_EMPENHO")->Value());
  // Fuel bought for the fleet is booked with its litres and the odometer.
  const bool frotas =
      ValorOuZero(item_->Q_Categoria->FieldByName("INFORMAR_EQUIPAMENTO_ITEM")->Value()) == 1 &&
      item_->MaterialFamiliaCombustivel();
  gbFrotas->SetVisible(frotas);
  // A category that asks for the equipment charges the row's asset.
  for (TControl* c : std::initializer_list<TControl*>{lbBem, edtBem, btnBem, txtBem})
    c->SetVisible(MostraBem());
  // The height follows the groups shown: 276 without the fuel group, 352 with it, and 64 more for
  // an order group. A fuel row that also needs an order thus gets 352 + 64 = 416.
  int altura = frotas ? 352 : 276;
  for (TDBEdit* e : {edtEmpenho, edtBem, edtOsManutencao, edtOsFrotas}) {
    e->SetEnabled(true);
    e->ReadOnly = false;
  }
  // Both order groups start hidden, since the form may have shown one for an earlier row. The
  // category then brings back at most one, and only when it demands an order and its type is M or
  // F.
  gbManutencao->SetVisible(false);
  gbOsFrotas->SetVisible(false);
  TQuery* categoria = item_->Q_Categoria;
  if (ValorOuZero(categoria->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA")->Value()) == 1) {
    const std::string tipo = Trim(categoria->FieldByName("TIPO_OS_APLICACAO_DIRETA")->AsString());
    if (tipo == "M") {
      gbManutencao->SetVisible(true);
      altura += 64;
      // A new row proposes the order the note's purchase was made for.
      const std::vector<double> ordens = item_->OrdensServicoIndustriaisDaNota();
      // An existing row keeps the order it has; a proposal is made only on insert and only if the
      // note has orders. The first order of the list is taken, with the item's converted quantity.
      if (MainTable->State() == dsInsert && !ordens.empty()) {
        MainTable->FieldByName("QUANTIDADE_OS_MANUTENCAO")
            ->SetValue(item_->MainTable->FieldByName("QUANTIDADE_CONVERSAO")->Value());
        MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(Variant(ordens.front()));
        // Setting the field from code is not the same as leaving the control, so the handler is
        // called directly. It fills in the description, or clears the number if the order isn't
        // found.
        edtOsManutencaoExit(edtOsManutencao);
      }
    } else if (tipo == "F") {
      gbOsFrotas->SetVisible(true);
      altura += 64;
    }
  }
  Height = altura;
  // Has to come after the loop and the account check above, which enable some of the same
  // controls; run earlier, its lock would be undone.
  TravaDespesaViagem();
  TField* valor = MainTable->FieldByName("VALOR");
  // Keeps the amount the row has on opening, before the clerk can change it; an empty amount
  // counts as 0.
  item_->ValorAntigo = valor->IsNull() ? 0 : ValorOuZero(valor->Value());
  Atualiza_Valores();
  TF_DetailGrid2::FormShow(Sender);
}

// The row goes into the item's transaction: saving the item commits it,
// dropping the item takes it back.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Grava() {
  // Runs before the post, so that values set by the exit handling still go into the row being
  // written.
  ExecutaOnExit();
  // The transaction has to be open before ApplyUpdates sends the row to the database, or the write
  // would not be part of it.
  item_->AbreTransacaoItem();
  if (MainTable->Editing()) MainTable->Post();
  MainTable->ApplyUpdates();
  // Clears the cached changes once they have been applied, so they aren't sent again. It does not
  // end the item's transaction.
  MainTable->CommitUpdates();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  Atualiza_Valores();
  // Both amounts are compared in cents, so a leftover such as 0.001 counts as nothing. The second
  // condition lets the first row of an item through: with 0.00 to distribute and 0.00 distributed,
  // a new row is still allowed.
  if (Centavos(item_->a_distribuir) == 0 && Centavos(item_->valor_distribuido) > 0)
    Recusa("Não há mais Saldo a ser Distribuído!!!", mtWarning);
  TF_DetailGrid2::B_NovoClick(Sender);
}

// An empty account is accepted without any check. Otherwise the unified chart first settles the
// cost object field, then one of three checks applies, with direct application taking priority
// over the unified chart. The steps rely on Recusa not returning, so the description is written
// only for an accepted account.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtEmpenhoExit(TObject*) {
  TField* f = MainTable->FieldByName("CODIGO_EMPENHO");
  if (Trim(edtEmpenho->Text()).empty()) return;
  if (plano_contas_unificado == 1) verifica_conta_contabil(f->Value());
  const double empenho = ValorOuZero(f->Value());
  const double empresa = ValorOuZero(item_->Nota()->FieldByName("CODIGO_EMPRESA")->Value());
  // A direct application charges what its material's group may; otherwise
  // the unified chart's financial accounts, or the commitments the user's
  // cost objects may charge. The note's references narrow the first two.
  if (ValorOuZero(item_->MainTable->FieldByName("APLICACAO_DIRETA")->Value()) == 1) {
    if (!EmpenhoDoGrupoMaterial(
            empenho, ValorOuZero(item_->MainTable->FieldByName("CODIGO_MATERIAL")->Value()),
            empresa, item_->RestricaoReferencia()))
      Recusa(
          "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste material! Verifique o cadastro de Conta Contábil!",
          mtWarning, edtEmpenho);
  } else if (plano_contas_unificado == 1) {
    if (!EmpenhoDeContaFinanceira(empenho, empresa, item_->RestricaoReferencia()))
      Recusa(
          "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
          "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!",
          mtWarning, edtEmpenho);
  } else if (!EmpenhoPermitidoUsuario(empenho, empresa)) {
    Recusa(
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
        "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!",
        mtWarning, edtEmpenho);
  }
  MainTable->FieldByName("DESCRICAO_EMPENHO")
      ->SetValue(BuscaValorCampo("VORTA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", f->Value()));
}

// Also called by edtBemExit after it copies the asset's cost object. An empty field passes, so
// this handler does not make the cost object mandatory; a 0 is not empty and goes through the
// lookup.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtObjetoCustoExit(TObject*) {
  if (Trim(edtObjetoCusto->Text()).empty()) return;
  auto q =
      AbreQuery(kSqlObjetoCusto,
                {{"CODIGO_OBJETO_CUSTO", MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Value()}});
  if (q->IsEmpty())
    Recusa("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!",
           mtWarning, edtObjetoCusto);
  MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(q->FieldByName("DESCRICAO")->Value());
}

}  // namespace vorta

namespace vorta {

// Locks or unlocks the row's destination and amount. A row without an identifier yet can't be tied
// to an expense, so it is unlocked without running the query. The count gives one row even when
// nothing matches, which is why the result is read without testing for empty.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TravaDespesaViagem() {
  const Variant& linha = MainTable->FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")->Value();
  // A row made from a trip expense keeps the expense's destination and amount.
  const bool travada =
      !linha.IsNull() &&
      ValorOuZero(
          AbreQuery(kSqlDespesaDaLinha, {{"CODIGO_FORNECEDOR",
                                          item_->Nota()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                                         {"ID_OBJETO_CUSTO_ITEM_ENTRADA", linha}})
              ->FieldByName("QUANTIDADE")
              ->Value()) > 0;
  // The same loop restores the normal look and access, because the form may have shown a locked
  // row before. The service order fields are not in the list and stay open on a locked row.
  for (TDBEdit* e :
       {edtEmpenho, edtObjetoCusto, edtBem, edtValor, edtQuantidadeCombustivel, edtKmAtual}) {
    e->SetEnabled(!travada);
    e->Color = travada ? clMenu : clWindow;
    e->Font.Color = travada ? clNavy : clWindowText;
    e->Font.Bold = travada;
  }
  btnBem->SetEnabled(!travada);
}

}  // namespace vorta

namespace vorta {

// An empty category setting counts as 0 and hides the asset controls.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::MostraBem() const {
  return ValorOuZero(item_->Q_Categoria->FieldByName("INFORMAR_EQUIPAMENTO_ITEM")->Value()) == 1;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::btnBemClick(TObject*) {
  // TravaDespesaViagem disables the button on a locked row; this test keeps a direct call to the
  // handler from changing the asset there too.
  if (!btnBem->Enabled()) return;
  // The 2 picks the second column of the search, the asset's code. Changing the order of the
  // columns in the query means changing this number.
  const Variant codigo = PesquisaPalavraLiteral(kSqlPesquisaBemCustoDetalheNovo, 2);
  if (codigo.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("CODIGO_BEM")->SetValue(codigo);
  edtBemExit(edtBem);
}

// Checks the asset and copies its description, identifier and cost object to the row. Nothing
// happens while the field can't take the focus, for instance when the category hides it, or while
// the code is null. A code of 0 skips the lookup and leaves objeto at 0.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtBemExit(TObject*) {
  TField* codigo = MainTable->FieldByName("CODIGO_BEM");
  if (!edtBem->CanFocus() || codigo->IsNull()) return;
  Variant objeto(0.0);
  if (ValorOuZero(codigo->Value()) != 0) {
    auto bem = AbreQuery(kSqlBemEquipamento,
                         {{"CODIGO_BEM", codigo->Value()},
                          {"EMPRESA", item_->Nota()->FieldByName("CODIGO_EMPRESA")->Value()}});
    // The query also returns inactive vehicles, marked with ATIVO 0, so that an inactive asset
    // gets its own message and isn't reported as not found.
    if (bem->IsEmpty()) Recusa("ATENÇÃO: O Bem não foi localizado !", mtError, edtBem);
    if (ValorOuZero(bem->FieldByName("ATIVO")->Value()) != 1)
      Recusa("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", mtError, edtBem);
    MainTable->FieldByName("DESCRICAO_BEM")->SetValue(bem->FieldByName("DESCRICAO")->Value());
    // The fleet order search and check both filter by this identifier, not by the typed code, so
    // the asset must be settled before a fleet order is chosen.
    MainTable->FieldByName("ID_BEM")->SetValue(bem->FieldByName("ID_BEM")->Value());
    objeto = Nvl(bem->FieldByName("CODIGO_OBJETO_CUSTO")->Value(), Variant(0.0));
  }
  // The asset's cost object goes with it; one without any leaves 0, which
  // the cost object's check then refuses.
  if (!edtObjetoCusto->ReadOnly) {
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
    edtObjetoCustoExit(edtObjetoCusto);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::btnOsManutencaoClick(TObject*) {
  const Variant numero = PesquisaPalavraLiteral(kSqlPesquisaOsManutencao, 1);
  if (numero.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->SetValue(numero);
  edtOsManutencaoExit(edtOsManutencao);
}

// An unknown order is dropped quietly, number and description together, and the clerk can go on
// without one. This differs from edtOsFrotasExit, which refuses with a message.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtOsManutencaoExit(TObject*) {
  TField* numero = MainTable->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL");
  if (numero->IsNull()) return;
  auto ordem = AbreQuery(kSqlOsManutencao, {{"NUMERO", numero->Value()}});
  if (ordem->IsEmpty()) {
    numero->Clear();
    MainTable->FieldByName("DESC_ORDEM_SERVICO")->Clear();
    return;
  }
  MainTable->FieldByName("DESC_ORDEM_SERVICO")->SetValue(ordem->FieldByName("DESCRICAO")->Value());
}

// The asset is needed first because only the open orders of its vehicle are offered. The chosen
// number then goes through the same check as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::btnOsFrotasClick(TObject*) {
  const Variant bem = MainTable->FieldByName("ID_BEM")->Value();
  if (bem.IsNull()) Recusa("É Necessário Infromar o Bem!", mtWarning, edtBem);
  const Variant numero = PesquisaPalavraLiteral(kSqlPesquisaOsFrotas, 1, {{"ID_BEM", bem}});
  if (numero.IsNull()) return;
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
  MainTable->FieldByName("NUM_OS_FROTAS")->SetValue(numero);
  edtOsFrotasExit(edtOsFrotas);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::edtOsFrotasExit(TObject*) {
  TField* numero = MainTable->FieldByName("NUM_OS_FROTAS");
  // Both an empty number and 0 mean no order, and the asset isn't asked for in that case.
  if (ValorOuZero(numero->Value()) == 0) return;
  const Variant bem = MainTable->FieldByName("ID_BEM")->Value();
  if (bem.IsNull()) Recusa("É Necessário Infromar o Bem!", mtWarning, edtBem);
  auto ordem = AbreQuery(kSqlOsFrotas, {{"NUMERO", numero->Value()}, {"ID_BEM", bem}});
  if (ordem->IsEmpty()) {
    // Cleared before the refusal, since the handler doesn't go on past Recusa; in the other order
    // the rejected number would stay in the row.
    numero->Clear();
    Recusa("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", mtWarning,
           edtOsFrotas);
  }
  MainTable->FieldByName("DESC_ORDEM_SERVICO")->SetValue(ordem->FieldByName("ABERTURA")->Value());
}

}  // namespace vorta
