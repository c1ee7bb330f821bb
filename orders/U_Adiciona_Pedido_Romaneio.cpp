/*
 * Moves approved, closed orders between a list of available ones and a single shipment (romaneio),
 * then releases that shipment for dispatch. The first part holds the checks offered by the order
 * list: permissions, overdue clients and mixed freight modalities. The screen takes company, team
 * or region and period from Lista, fills Q_Pedidos from one of four statements and works on the
 * shipment whose number is in sequencial_romaneio. Adding runs through NovoRomaneio and
 * IncluiPedidosRomaneio, removing through RetiraPedidos, and b_EnviarClick checks, reorders and
 * releases. Lista and vFiltro_digitacao_pedido must be set before the form is shown, and a closed
 * Q_Pedido_Romaneio means that no shipment is being worked on.
 */
#include "orders/U_Adiciona_Pedido_Romaneio.h"

#include <algorithm>
#include <memory>

#include "edocs/lookups/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Login_Confirmacao.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The constructors do not set this pointer; the destructor clears it when it still refers to the
// form being destroyed.
TF_AdicionaPedidoRomaneio* F_AdicionaPedidoRomaneio = nullptr;

namespace {

// Shown by both b_AdicionaClick and b_RemoveClick when no row of their grid is selected.
const char* const kSelecione =
    "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
// Raised when several marchant orders would need one shipment, and when an existing shipment
// chosen in NovoRomaneio already carries a marchant order.
const char* const kUmPorVazodazo =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Vazodazo ! ";

// Sets a parameter only if the loaded statement has it. Q_Pedidos changes its text between four
// statements with different parameters (team or region, with or without FILTRAR_DATA), so the
// callers can bind the whole set without asking which one is loaded. The price is that a misspelt
// name is skipped without an error.
void Param(TQuery* q, const char* nome, const Variant& valor) {
  if (TParam* p = q->Params.FindParam(nome)) p->SetValue(valor);
}

// Writes a numeric key without a decimal part: 1532.0 becomes "1532", while 10.5 falls back to the
// value's own text and null gives an empty string. The result goes into messages and also into
// sequencial_romaneio, which is bound as a parameter later, so a trailing ".000000" would matter
// there.
std::string TextoPedidoRomaneio(const Variant& v) {
  if (v.IsNull()) return "";
  const double d = v.AsFloat();
  return d == static_cast<long long>(d) ? std::to_string(static_cast<long long>(d)) : v.AsString();
}

}  // namespace

// ---- what the screens take from the order list -------------------------------------

namespace {

// Takes the whole staff row because the permission column is chosen by name at run time in
// Permissao.
constexpr const char* kSqlPermissao = R"sql(
SELECT * FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO
)sql";

// A null setting reads as 0. A company without a parameter row returns nothing, and the caller
// treats both cases as "check switched off".
constexpr const char* kSqlValidaDevedor = R"sql(
SELECT NVL(VALIDA_CLIENTE_DEV_ROMANEIO, 0) VALIDA
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// Open receivables of a cheque or account kind of the company's own branch,
// and returned pre-dated cheques (a return movement with its reason), the
// earliest due date first.
constexpr const char* kSqlDebitosVencidos = R"sql(
SELECT T.DATA_VENCIMENTO VENCIMENTO
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
   AND E.TIPO IN ('CO', 'CA')
   AND T.CODIGO_CLIENTE = :CLIENTE
   AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA
   AND T.DATA_BAIXA IS NULL
   AND T.DATA_VENCIMENTO < TRUNC(SYSDATE)
UNION ALL
SELECT C.DATA_VENCIMENTO
  FROM VORTA_FIN.CHEQUE_PRE C
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND C.DATA_BAIXA IS NULL
   AND EXISTS (SELECT 1
                 FROM VORTA_FIN.MOVIMENTO_CHEQUE_PRE M
                WHERE M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE
                  AND M.TIPO = 2
                  AND M.MOTIVO_DEVOLUCAO IS NOT NULL)
 ORDER BY 1
)sql";

// Used only to name the client in the question about overdue debts.
constexpr const char* kSqlNomeCliente = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE
)sql";

// GRUPOS counts the different freight modalities on the shipment. Counting the rows of an inner
// DISTINCT keeps null as a group of its own, which COUNT(DISTINCT ...) would leave out: orders
// with modalities 1, 1 and null give 2 and are treated as mixed.
constexpr const char* kSqlModalidadesRomaneio = R"sql(
SELECT P.VALIDAR_TIPO_FRETE_ROMANEIO,
       (SELECT COUNT(*)
          FROM (SELECT DISTINCT PD.CODIGO_MODALIDADE_FRETE
                  FROM VORTA_VEN.PEDIDO PD
                 WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO)) GRUPOS
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :EMPRESA
)sql";

}  // namespace

// Reads one permission flag of the current user from the staff table. A user without a staff row,
// a column that does not exist and a null flag all give 0, so callers comparing with 1 treat every
// one of them as "not granted".
int TListaPedidosRomaneio::Permissao(const std::string& Coluna) {
  ExigeIdentificador(Coluna);
  auto q = AbreQuery(kSqlPermissao, {{"USUARIO", Variant(UsuarioAtual())}});
  if (q->IsEmpty()) return 0;
  TField* campo = q->FindField(Coluna);
  return campo ? static_cast<int>(ValorOuZero(campo->Value())) : 0;
}

// Decides whether a client's order may go on a shipment, and as a side effect leaves in
// usuarioInclusaoRomaneio and dataInclusaoRomaneio who let it in and when. IncluiPedidosRomaneio
// writes these two to the order straight after a true result. On false they keep whatever an
// earlier call left, so they must not be read then.
bool TListaPedidosRomaneio::validaClienteInadimplenteRomaneio(const Variant& codigoEmpresa,
                                                              const Variant& codigoCliente) {
  auto valida = AbreQuery(kSqlValidaDevedor, {{"EMPRESA", codigoEmpresa}});
  if (!valida->IsEmpty() && ValorOuZero(valida->FieldByName("VALIDA")->Value()) == 1) {
    // The rows come with the earliest due date first, so the first one gives the "vencido desde"
    // date of the question.
    auto vencidos =
        AbreQuery(kSqlDebitosVencidos, {{"CLIENTE", codigoCliente}, {"EMPRESA", codigoEmpresa}});
    if (!vencidos->IsEmpty()) {
      // A client without a register row still gets the question, only with an empty name after the
      // code.
      auto nome = AbreQuery(kSqlNomeCliente, {{"CLIENTE", codigoCliente}});
      const std::string pergunta =
          "O cliente \"" + TextoPedidoRomaneio(codigoCliente) + " - " +
          (nome->IsEmpty() ? std::string() : nome->Fields(0)->AsString()) +
          "\" possui título vencido desde " +
          FormatDateTime("dd/mm/yyyy", vencidos->FieldByName("VENCIMENTO")->AsDateTime()) +
          ". Confirma a inclusão deste pedido no Romaneio?";
      // Any answer but Yes refuses this one order; IncluiPedidosRomaneio then goes on to the next.
      if (Application().MessageBox(pergunta, ".:Aviso:.", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
      // Declared outside the try block because the login form lives only inside it; the name has
      // to be copied out before the form goes away.
      std::string usuario;
      try {
        Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(&Application()));
        login->ShowModal();
        // Leaving the login without connecting refuses the order in the same way as answering No.
        if (!login->conectou) return false;
        // The permission asked for is that of the person who has just logged in, not of the clerk
        // whose session is running, so a supervisor can let a single order through.
        if (!login->permiteClienteDevRomaneio()) {
          Application().MessageBox(
              "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!",
              ".:Aviso:.", MB_OK | MB_ICONERROR);
          return false;
        }
        usuario = login->current_user;
      } catch (const EAbort&) {
        // An abort goes up unchanged, and other standard exceptions are turned into one below.
        // Either way the whole add action stops, unlike the false results above, which skip only
        // this order.
        throw;
      } catch (const std::exception&) {
        // A failed confirmation lets nobody in; the clerk has already seen why.
        Abort();
      }
      // Records the person who confirmed the overdue client, so the order shows who accepted it
      // rather than who was at the screen.
      usuarioInclusaoRomaneio = usuario;
      dataInclusaoRomaneio = DataHoraServidor();
      return true;
    }
  }
  // Reached when the check is off or the client owes nothing overdue: the current user answers for
  // the inclusion and no login is asked for.
  usuarioInclusaoRomaneio = UsuarioAtual();
  dataInclusaoRomaneio = DataHoraServidor();
  return true;
}

// Tells whether the shipment may be released as far as freight modalities go, and shows the
// warning itself when it may not. b_EnviarClick calls it before anything is written, so a false
// result leaves the shipment as it was.
bool TListaPedidosRomaneio::ValidaTipoFretePedidoRomaneio(const std::string& pSequencialRomaneio) {
  auto modalidades = AbreQuery(kSqlModalidadesRomaneio, {{"ROMANEIO", Variant(pSequencialRomaneio)},
                                                         {"EMPRESA", CodigoEmpresa()}});
  // Without a parameter row for the company, or with the setting at 0 or null, mixed modalities
  // are accepted.
  if (modalidades->IsEmpty() ||
      ValorOuZero(modalidades->FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO")->Value()) == 0)
    return true;
  // A shipment without orders has no modality to mix.
  const int grupos = modalidades->FieldByName("GRUPOS")->AsInteger();
  // One group is a uniform shipment and zero an empty one; two or more are refused. Orders with
  // modalities 0 and 1 give 2 groups, for example, and stop the release.
  if (grupos != 1 && grupos != 0) {
    Application().MessageBox(
        "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!",
        "Atenção", MB_ICONWARNING | MB_OK);
    return false;
  }
  return true;
}

// ---- the screen -----------------------------------------------------------------------

TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner)
    : TF_AdicionaPedidoRomaneio(owner, "/*PRG# 0231*/") {
  // Runs after the tagged constructor has built the common controls. The check box is made only
  // here, so a form built directly through the other constructor does not have it, which is why
  // ReabrePedidos and FormShow test chkMeusPedidos before using it.
  Caption = "Adiciona Pedido ao Romaneio";
  chkMeusPedidos = make<TCheckBox>(this, "chkMeusPedidos", this);
  chkMeusPedidos->Caption = "Visualizar Somente  meus Pedidos";
  chkMeusPedidos->OnClick = [this](TObject* s) { chkMeusPedidosClick(s); };
}

// Builds the queries, data sources and controls shared by the screens and keeps the tag that Sql
// puts into their statements. The queries get no text here; AfterConstruction fills them in once
// the object is complete, because inside a constructor a virtual call would not reach a derived
// class's version.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner, const char* Tag)
    : TF_Single_Form5(owner), Tag_(Tag) {
  auto query = [this](const char* nome) { return QueryDaTela(this, nome); };
  Q_Pedidos = query("Q_Pedidos");
  Q_PedidosEquipe = query("Q_PedidosEquipe");
  Q_PedidosRegiao = query("Q_PedidosRegiao");
  Q_Pedido_Romaneio = query("Q_Pedido_Romaneio");
  // The enabled state of the add, remove and move buttons hangs on these handlers, so reopening
  // either list is enough to bring the buttons up to date.
  Q_Pedidos->AfterOpen = [this](TDataSet& d) { Q_PedidosAfterOpen(d); };
  Q_Pedido_Romaneio->AfterOpen = [this](TDataSet& d) { Q_Pedido_RomaneioAfterOpen(d); };
  Q_Pedido_Romaneio->AfterScroll = [this](TDataSet& d) { Q_Pedido_RomaneioAfterScroll(d); };
  DS_Pedidos = FonteDe(this, "DS_Pedidos", Q_Pedidos);
  DS_Pedido_Romaneio = FonteDe(this, "DS_Pedido_Romaneio", Q_Pedido_Romaneio);

  b_enviar = BotaoToolBar(this, ToolBar1, "b_enviar", "&Enviar Expedição", "");
  b_enviar->OnClick = [this](TObject* s) { b_EnviarClick(s); };
  // Enabled by FimInclusao and b_RomaneioClick once a shipment is on screen, and switched off
  // again by TelaOcioso.
  b_enviar->SetEnabled(false);
  b_Romaneio = BotaoToolBar(this, ToolBar1, "b_Romaneio", "Romaneio", "");
  b_Romaneio->OnClick = [this](TObject* s) { b_RomaneioClick(s); };
  // HabilitaBotaoRomaneio shows and enables it when the user has an open shipment to return to.
  b_Romaneio->SetEnabled(false);

  Edit1 = make<TEdit>(this, "Edit1", this);
  // The text goes on the shipment when it is released.
  RotuloDe(this, "Label1", Edit1, "Observações");
  CHK_FiltroData = make<TCheckBox>(this, "CHK_FiltroData", this);
  CHK_FiltroData->Caption = "Data Entrega";
  CHK_FiltroData->OnClick = [this](TObject* s) { CHK_FiltroDataClick(s); };
  EDT_DataInicial = make<TcxDateEdit>(this, "EDT_DataInicial", this);
  EDT_DataFinal = make<TcxDateEdit>(this, "EDT_DataFinal", this);
  B_Filtrar = make<TSpeedButton>(this, "B_Filtrar", this);
  B_Filtrar->OnClick = [this](TObject* s) { B_FiltrarClick(s); };

  // Makes a grid filling its group box and returns its table view, handing the grid itself back
  // through g. The rows are read-only, and several can be selected at once, which b_AdicionaClick
  // and b_RemoveClick rely on.
  auto grade = [this](TGroupBox* grupo, const char* nomeGrade, const char* nomeView,
                      TDataSource* fonte, TcxGrid*& g) {
    g = make<TcxGrid>(this, nomeGrade, grupo);
    g->Align = alClient;
    auto* v = make<TcxGridDBTableView>(this, nomeView);
    v->DataController.SetDataSource(fonte);
    v->OptionsData.Editing = false;
    v->OptionsSelection.MultiSelect = true;
    g->AddLevel(v);
    return v;
  };
  GroupBox1 = make<TGroupBox>(this, "GroupBox1", this);
  GroupBox1->Caption = "Pedidos";
  DBGrid1 = grade(GroupBox1, "cxGrid1", "DBGrid1", DS_Pedidos, cxGrid1);
  // A double click takes the same path as the ">" button and so adds all the selected rows, not
  // only the one under the mouse.
  DBGrid1->OnDblClick = [this](TObject* s) { b_AdicionaClick(s); };
  GroupBox2 = make<TGroupBox>(this, "GroupBox2", this);
  GroupBox2->Caption = "Romaneio";
  DBGrid2 = grade(GroupBox2, "cxGrid2", "DBGrid2", DS_Pedido_Romaneio, cxGrid2);

  // Makes a button that forwards its click to the given member function. The buttons start
  // disabled because no list is open yet; the AfterOpen and AfterScroll handlers enable them
  // according to the rows.
  auto botao = [this](const char* nome, const char* texto,
                      void (TF_AdicionaPedidoRomaneio::*h)(TObject*)) {
    auto* b = make<TSpeedButton>(this, nome, this);
    b->Caption = texto;
    b->SetEnabled(false);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  b_Adiciona_Todos =
      botao("b_Adiciona_Todos", ">>", &TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick);
  b_Adiciona = botao("b_Adiciona", ">", &TF_AdicionaPedidoRomaneio::b_AdicionaClick);
  b_Remove_Todos = botao("b_Remove_Todos", "<<", &TF_AdicionaPedidoRomaneio::b_Remove_TodosClick);
  b_Remove = botao("b_Remove", "<", &TF_AdicionaPedidoRomaneio::b_RemoveClick);
  b_Sobe = botao("b_Sobe", "", &TF_AdicionaPedidoRomaneio::b_SobeClick);
  b_Desce = botao("b_Desce", "", &TF_AdicionaPedidoRomaneio::b_DesceClick);

  rdgNomeSocialRazaoSocial = make<TRadioGroup>(this, "rdgNomeSocialRazaoSocial", this);
  rdgNomeSocialRazaoSocial->Caption = "Identificar clientes por";
  rdgNomeSocialRazaoSocial->Items.Add("Nome Fantasia");
  rdgNomeSocialRazaoSocial->Items.Add("Razão Social");
  // Matches the FANTASIA field that MontaColunas gives the client column at first.
  rdgNomeSocialRazaoSocial->SetItemIndex(0);
  // Attached after the initial choice is made: the handler reaches for the sixth column of both
  // grids, and those columns do not exist until MontaColunas runs from AfterConstruction.
  rdgNomeSocialRazaoSocial->OnClick = [this](TObject* s) {
    rdgNomeSocialRazaoSocialPropertiesChange(s);
  };
  // Header sorting is connected for the available orders only, although CliqueTitulo can serve
  // either grid.
  DBGrid1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) { CliqueTitulo(DBGrid1, c); };

  make<TLabel>(this, "Label2", this)->Caption = "Quantidade Pedidos";
  // Label4 and Label5 show the shipment's number of orders and its weight. Their starting texts
  // are the ones AtualizaContadores and TelaOcioso put back when there is no shipment.
  Label4 = make<TLabel>(this, "Label4", this);
  Label4->Caption = "0";
  make<TLabel>(this, "Label3", this)->Caption = "Peso";
  Label5 = make<TLabel>(this, "Label5", this);
  Label5->Caption = "0.000";
}

// Creates the grid columns and loads the statements once the object is fully built.
// Q_PedidosEquipe and Q_PedidosRegiao serve as text holders: FormShow and chkMeusPedidosClick copy
// one of them into Q_Pedidos, which is the query that is opened. B_FiltrarClick can therefore
// overwrite the text of Q_Pedidos without losing the plain list.
void TF_AdicionaPedidoRomaneio::AfterConstruction() {
  TF_Single_Form5::AfterConstruction();
  MontaColunas();
  Q_PedidosEquipe->SQL.SetText(SQLPedidos(false, false));
  Q_PedidosRegiao->SQL.SetText(SQLPedidos(true, false));
  Q_Pedido_Romaneio->SQL.SetText(SQLPedidoRomaneio());
}

// Clears the global only when it points at this very form, so destroying one instance does not
// wipe the pointer to another.
TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() {
  if (F_AdicionaPedidoRomaneio == this) F_AdicionaPedidoRomaneio = nullptr;
}

namespace {

// ---- the lists --------------------------------------------------------------------------
//
// The available orders: on no shipment, approved and closed, of the list's
// company and of the team (region) it searched, in its period unless it
// handed orders over, typed by the clerk when he sees only his own, the
// registry consulted, with items, among the orders the list handed over (at
// /*FILTRO_PEDIDOS*/), and worth the agent's minimum order for their charge
// kind unless the client has exactly one charge kind of its own. A marchant
// order (QTDE_VAZODAZO) is one of a client's own representative of
// composition 'R' still to ship the same day. The delivery-date variants
// keep the period and leave the hand-over out. A unit item of a product
// weighed in KG is worth its gross weight.

constexpr const char* kSqlPedidosEquipe = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',
                      'M', 'Margem') DESCRICAO_COMPOSICAO,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')
           AND (:FILTRAR_DATA = 0 OR P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
           AND P.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 0, P.USUARIO_DIGITACAO, USER)
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
           AND EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PEDIDO
                        WHERE PEDIDO.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                        /*FILTRO_PEDIDOS*/)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// Works as the team list does, with two differences: it selects by region, where 0 means all
// regions, and QTDE_VAZODAZO counts orders of the same region and the same delivery date instead
// of the same team. An order worth 80,00 with a minimum of 100,00 is hidden unless ESPCOB_CLIENTE
// is 1, while one whose value is null passes, because NVL puts the minimum in its place. A KG
// product sold by unit counts quantity times gross weight times price: 10 x 2.5 x 20,00 = 500,00.
constexpr const char* kSqlPedidosRegiao = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',
                      'M', 'Margem') DESCRICAO_COMPOSICAO,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)
                   AND P2.DATA_ENTREGA = P.DATA_ENTREGA) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)
           AND (:FILTRAR_DATA = 0 OR P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
           AND P.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 0, P.USUARIO_DIGITACAO, USER)
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
           AND EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PEDIDO
                        WHERE PEDIDO.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                        /*FILTRO_PEDIDOS*/)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// The team list narrowed to a delivery interval whose two ends are both included; an order without
// a delivery date never matches. It has no FILTRAR_DATA parameter, so the issue period always
// applies here, and the value ReabrePedidos offers for it is skipped by Param.
constexpr const char* kSqlPedidoEquipeFiltroData = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',
                      'M', 'Margem') DESCRICAO_COMPOSICAO,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND P.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
           AND P.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 0, P.USUARIO_DIGITACAO, USER)
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// The region list with the same delivery interval. All four statements must keep returning the
// same column names, since the grids, Marchant and NovoRomaneio read the fields by name whichever
// statement is loaded; a column added or renamed in one has to follow in the other three.
constexpr const char* kSqlPedidoRegiaoFiltroData = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse',
                      'M', 'Margem') DESCRICAO_COMPOSICAO,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)
                   AND P2.DATA_ENTREGA = P.DATA_ENTREGA) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND P.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
           AND P.USUARIO_DIGITACAO = DECODE(:VISUALIZA_PEDIDOS_USUARIO, 0, P.USUARIO_DIGITACAO, USER)
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// The orders on the shipment, in loading order (orders still without a
// position last), with the batches already assigned to their items.
constexpr const char* kSqlPedidoRomaneio = R"sql(
SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,
       P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA, P.SITUACAO,
       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE, EN.NOME RAZAO_SOCIAL_CLIENTE,
       NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
       TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
       DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
              EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
              LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
       VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE
                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                      AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                   THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                   THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                        * I.VALOR_UNITARIO
                 ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
          FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
         WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
           AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2
         WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) QUANTIDADE_REGISTROS,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.CLIENTE C2,
               VORTA_FIN.REPRESENTANTE R2, VORTA_FIN.TIPO_COMISSAO T2
         WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
           AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
           AND R2.ID_ENTIDADE = C2.ID_ENTIDADE) VAZODAZO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I,
               VORTA_VEN.PEDIDO P2
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND I.SEQUENCIAL_PEDIDO = P2.SEQUENCIAL_PEDIDO
           AND P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) QDTE_EXPEDIDO
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
       VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.LOCAL_ENTREGA LE
 WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
   AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
   AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY NVL(DECODE(P.ORDEM_CARREGAMENTO, 0, 9999, P.ORDEM_CARREGAMENTO), 99999),
          P.NUMERO_PEDIDO, P.DATA_EMISSAO, VALOR_TOTAL, P.CODIGO_CLIENTE, LOCAL_ENTREGA
)sql";

// ---- the screen's other statements ------------------------------------------------------
//
// Written with the tag of this screen; the loading-order screen runs them
// under its own tag (Sql).

constexpr const char* kSqlPesoRomaneio = R"sql(
SELECT /*PRG# 0231*/ NVL(SUM(VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(SEQUENCIAL_PEDIDO)), 0) PESO
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Gives 0 for a shipment with no positions yet, so that the usual increment before writing starts
// at 1.
constexpr const char* kSqlMaiorOrdem = R"sql(
SELECT /*PRG# 0231*/ NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Finds the order by its own key and does not look at the shipment, so a position can be written
// before the order is put on one; b_Adiciona_TodosClick does it in that sequence.
constexpr const char* kSqlGravaOrdem = R"sql(
UPDATE /*PRG# 0231*/ VORTA_VEN.PEDIDO
   SET ORDEM_CARREGAMENTO = :ORDEM
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Any row means that the database user has a shipment not yet released. The conditions are those
// of kSqlRomaneiosAbertos, so the "Romaneio" button appears when its search has something to list.
constexpr const char* kSqlRomaneioAbertoDoUsuario = R"sql(
SELECT /*PRG# 0231*/ 1 FROM vorta_ven.romaneio WHERE usuario_visto = USER AND expedido = 0
)sql";

// Whether an order of the shipment went to a routing platform, which one the
// company uses, and whether the clerk may change such a shipment.
constexpr const char* kSqlRomaneioIntegrado = R"sql(
SELECT /*PRG# 0231*/
       (SELECT MAX(1) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.PEDIDO_INTEGRACAO PI
         WHERE PI.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')) POSSUI_ROTEIRIZACAO,
       DECODE(PA.LAYOUT_EXPORTACAO_DADOS, 1, 'Roteirizador', 2, 'Roteirizador Visilog',
              3, 'Pathfind', '') ROTEIRIZADOR,
       (SELECT MAX(F.PERMITE_ALTERAR_ROM_INTEGRADO) FROM VORTA_RH.FUNCIONARIO F
         WHERE F.USERNAME = USER) PERMITE
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PARAMETROS PA
 WHERE PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA
   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Deletes the shipment only while no order refers to it and it belongs to the database user of the
// session. In any other case it matches no row and changes nothing, so the callers need no check
// of their own.
constexpr const char* kSqlExcluiRomaneioVazio = R"sql(
DELETE /*PRG# 0231*/ FROM VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND R.USUARIO_VISTO = USER
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO P
                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
)sql";

// The aggregate always returns exactly one row: 1 when the list handed orders over under key 2,
// null when it did not. FormShow turns that into the value of FILTRAR_DATA.
constexpr const char* kSqlFiltrarPorPedido = R"sql(
select max(1) filtrar_por_pedido from vorta.clausula_in where chave = 2
)sql";

// Looked up only when the order that opens a new shipment has no freight modality of its own.
constexpr const char* kSqlFretePadrao = R"sql(
SELECT /*PRG# 0231*/ FRETE_PADRAO FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// A new shipment takes its cost object from the category of the order it is opened with.
constexpr const char* kSqlObjetoCustoCategoria = R"sql(
SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO
  FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
)sql";

// USUARIO_VISTO = USER together with EXPEDIDO = 0 is what makes the row an open shipment of this
// user: the "Romaneio" button, its search and the deletion of an empty shipment depend on the
// first, and the first two on both.
constexpr const char* kSqlNovoRomaneio = R"sql(
INSERT /*PRG# 0231*/ INTO VORTA_VEN.ROMANEIO
  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,
   CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE, EXPEDIDO)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, USER,
   :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE, 0)
)sql";

// The marchant orders on a shipment.
constexpr const char* kSqlVazodazoDoRomaneio = R"sql(
SELECT /*PRG# 0231*/ COUNT(*) QTDE
  FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.CLIENTE C2, VORTA_FIN.REPRESENTANTE R2,
       VORTA_FIN.TIPO_COMISSAO T2
 WHERE P2.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
   AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO
   AND T2.COMPOSICAO = 'R'
   AND R2.ID_ENTIDADE = C2.ID_ENTIDADE
)sql";

// The one statement both screens tag as this one does.
constexpr const char* kSqlIncluiPedido = R"sql(
UPDATE /*PRG# 0231*/ VORTA_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = :ROMANEIO,
       USUARIO_INCLUSAO_ROMANEIO = :USUARIO,
       DATA_INCLUSAO_ROMANEIO = :DATA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Takes off whatever orders stand in VORTA.CLAUSULA_IN under key 0, so that key must hold exactly
// the chosen orders when it runs. The loading position goes back to 0, which the shipment list
// sorts behind the positions in use.
constexpr const char* kSqlRetiraPedidos = R"sql(
UPDATE /*PRG# 0231*/ VORTA_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = NULL,
       ORDEM_CARREGAMENTO = 0
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
)sql";

// The block commits by itself and so ends the transaction it runs in. It must not be called from
// inside a NaTransacao block, where it would make the earlier steps permanent halfway through.
constexpr const char* kSqlAdiantaOrdem = R"sql(
BEGIN
VORTA_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;
)sql";

// The counterpart for the down button, with the same parameters and the same commit inside, so
// MoveOrdem can run either block.
constexpr const char* kSqlRetardaOrdem = R"sql(
BEGIN
VORTA_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;
)sql";

// How many of the shipment's orders have a category that asks for the
// client's situation at the registry (null: yes).
constexpr const char* kSqlCategoriasConsultaSefaz = R"sql(
SELECT /*PRG# 0231*/ NVL(SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) QTDE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// InverteOrdem reads the result in three ways: 1 reverses the positions, another value leaves them
// alone, and a missing row stops the release.
constexpr const char* kSqlOrdemEntrega = R"sql(
select /*PRG# 0231*/ utiliza_ordem_entrega from vorta_ven.parametros where codigo_empresa = :codigo_empresa
)sql";

// Read by InverteOrdem to hand out the positions again from the highest to the lowest. Oracle puts
// null positions first in a descending sort.
constexpr const char* kSqlPedidosOrdemInversa = R"sql(
SELECT /*PRG# 0231*/ SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
 ORDER BY ORDEM_CARREGAMENTO DESC
)sql";

// Setting EXPEDIDO to 1 is the release itself: from then on the shipment no longer counts as open
// for the button and the search.
constexpr const char* kSqlLiberaRomaneio = R"sql(
UPDATE /*PRG# 0231*/ VORTA_VEN.ROMANEIO
   SET EXPEDIDO = 1,
       OBSERVACOES = :OBSERVACOES
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Lists the shipments the user may take up again, including one left empty by MantemRomaneioVazio.
constexpr const char* kSqlRomaneiosAbertos = R"sql(
SELECT SEQUENCIAL_ROMANEIO "Romaneio", DATA "Data"
  FROM VORTA_VEN.ROMANEIO
 WHERE USUARIO_VISTO = USER
   AND EXPEDIDO = 0
)sql";

}  // namespace

// Exchanges the program tag inside the SQL comment for the tag of the running screen. Only a
// comment changes, so the statement does the same work; for this screen the text stays as it is.
// The tag in the constants must match the searched text character for character, or it is left in
// place.
std::string TF_AdicionaPedidoRomaneio::Sql(const char* Comando) const {
  return SubstituiTexto(Comando, "/*PRG# 0231*/", Tag_);
}

// Picks one of the four order lists: (true, false) gives the plain region list, (false, true) the
// team list with a delivery interval. AfterConstruction asks for the two plain ones and
// B_FiltrarClick for a filtered one.
std::string TF_AdicionaPedidoRomaneio::SQLPedidos(bool Regiao, bool FiltroEntrega) const {
  if (FiltroEntrega) return Regiao ? kSqlPedidoRegiaoFiltroData : kSqlPedidoEquipeFiltroData;
  return Regiao ? kSqlPedidosRegiao : kSqlPedidosEquipe;
}

// The statement must have the parameters ROMANEIO and CODIGO_EMPRESA, which AbreRomaneio binds by
// name, and offer the columns read by the handlers, among them QUANTIDADE_REGISTROS,
// QDTE_EXPEDIDO, ORDEM_CARREGAMENTO, VAZODAZO and SITUACAO.
std::string TF_AdicionaPedidoRomaneio::SQLPedidoRomaneio() const { return kSqlPedidoRomaneio; }

// ---- lists and counters ----------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::AtribuiParametrosPedidos() {
  // The region is bound as a number and its text must convert to one, while the team is bound as
  // text. In both statements zero, as 0 or '0', stands for no restriction.
  if (FIsRegiao)
    Param(Q_Pedidos, "SEQUENCIAL_REGIAO_VENDA", Variant(StrToInt(Lista->RegVenda())));
  else
    Param(Q_Pedidos, "CODIGO_EQUIPE_VENDA", Variant(Lista->EqpVenda()));
  Param(Q_Pedidos, "CODIGO_EMPRESA", Lista->CodigoEmpresa());
  // The issue period comes from the order list, not from this screen. The two date fields here
  // concern the delivery date and are bound by B_FiltrarClick.
  Param(Q_Pedidos, "DATA", Variant(Lista->Data()));
  Param(Q_Pedidos, "DATA_FINAL", Variant(Lista->DataFinal()));
}

// Reads the available orders again with the text currently in Q_Pedidos, so a delivery filter set
// earlier stays in force after orders are added or removed. The parameters are bound while the
// query is closed, and opening it runs Q_PedidosAfterOpen, which sets the add buttons.
void TF_AdicionaPedidoRomaneio::ReabrePedidos() {
  Q_Pedidos->Close();
  AtribuiParametrosPedidos();
  // With 1 the statement keeps only the orders typed by the database user; with 0 it compares the
  // typist with himself and so lets all of them through. A screen without the check box gets 0.
  Param(Q_Pedidos, "VISUALIZA_PEDIDOS_USUARIO",
        Variant(chkMeusPedidos && chkMeusPedidos->Checked() ? 1 : 0));
  Param(Q_Pedidos, "FILTRAR_DATA", Variant(filtrarData_));
  Q_Pedidos->Open();
}

// Reads the shipment in sequencial_romaneio again. Opening it runs Q_Pedido_RomaneioAfterOpen,
// which sets the remove and move buttons, and it marks a shipment as being on screen for the
// handlers that test Active. The cursor position is lost, so a caller that needs it must locate
// its row again.
void TF_AdicionaPedidoRomaneio::AbreRomaneio() {
  Q_Pedido_Romaneio->Close();
  Q_Pedido_Romaneio->ParamByName("ROMANEIO").SetValue(Variant(sequencial_romaneio));
  Q_Pedido_Romaneio->ParamByName("CODIGO_EMPRESA").SetValue(Lista->CodigoEmpresa());
  Q_Pedido_Romaneio->Open();
}

// Shows the number of orders and the total weight of the shipment on screen. It depends on the
// list being freshly opened, so it is called after AbreRomaneio.
void TF_AdicionaPedidoRomaneio::AtualizaContadores() {
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) {
    Label4->Caption = "0";
    Label5->Caption = "0.000";
    return;
  }
  // Each row carries the count for the whole shipment, so the current row is enough, wherever the
  // cursor stands.
  Label4->Caption =
      TextoPedidoRomaneio(Q_Pedido_Romaneio->FieldByName("QUANTIDADE_REGISTROS")->Value());
  // The weight is summed by the database over the whole shipment. The statement always returns one
  // row, with 0 instead of null, so the field can be read without a test.
  auto peso = AbreQuery(Sql(kSqlPesoRomaneio), {{"ROMANEIO", Variant(sequencial_romaneio)}});
  Label5->Caption = FormatFloat("###,###,##0.000", peso->FieldByName("PESO")->AsFloat()) + " KG";
}

// Both lists show an order's value in money and its weight in kilograms.
static void FormataValores(TDataSet& DataSet) {
  // FindField is used instead of FieldByName so that a list without one of these columns can still
  // be formatted.
  if (TField* f = DataSet.FindField("VALOR_TOTAL")) f->DisplayFormat = ",0.00";
  if (TField* f = DataSet.FindField("PESO_TOTAL_PEDIDO")) f->DisplayFormat = "###,###0.000";
}

// Runs on every opening of the available orders. Adding depends only on there being a row at all;
// whether a particular order may go on is decided later, when the button is clicked.
void TF_AdicionaPedidoRomaneio::Q_PedidosAfterOpen(TDataSet& DataSet) {
  FormataValores(DataSet);
  const bool tem = !DataSet.IsEmpty();
  b_Adiciona->SetEnabled(tem);
  b_Adiciona_Todos->SetEnabled(tem);
}

// Sets the remove buttons by whether there are rows and then calls the scroll handler, which may
// take that back. The sequence matters: the other way round, a shipment with batches assigned
// would get its remove buttons back.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(TDataSet& DataSet) {
  FormataValores(DataSet);
  const bool tem = !DataSet.IsEmpty();
  b_Remove->SetEnabled(tem);
  b_Remove_Todos->SetEnabled(tem);
  Q_Pedido_RomaneioAfterScroll(DataSet);
}

// Adjusts the buttons to the row under the cursor. It is called both on scrolling and from
// Q_Pedido_RomaneioAfterOpen, so it has to cope with an empty list, where there is nothing to
// move.
void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll(TDataSet& DataSet) {
  if (DataSet.IsEmpty()) {
    b_Sobe->SetEnabled(false);
    b_Desce->SetEnabled(false);
    return;
  }
  // Orders with batches already assigned must stay on the shipment.
  const bool semLotes = DataSet.FieldByName("QDTE_EXPEDIDO")->AsFloat() <= 0;
  // QDTE_EXPEDIDO counts the batches of the whole shipment and not of the current order, so a
  // single order with a batch locks removal for all of them.
  b_Remove->SetEnabled(semLotes);
  b_Remove_Todos->SetEnabled(semLotes);
  const int ordem = DataSet.FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  // The ends of the loading order cannot go further. With positions 1, 2 and 3, the first row can
  // only go down, the last only up and the middle one both ways. Finding the highest position
  // costs one query for each row the cursor reaches.
  b_Sobe->SetEnabled(ordem != 1);
  b_Desce->SetEnabled(ordem != MaiorOrdem());
}

// Gives the highest loading position on the current shipment, or 0 if none is set. It asks the
// database rather than the open list, so NovoRomaneio can call it before that list is opened.
int TF_AdicionaPedidoRomaneio::MaiorOrdem() {
  auto q = AbreQuery(Sql(kSqlMaiorOrdem), {{"ROMANEIO", Variant(sequencial_romaneio)}});
  return q->FieldByName("ORDEM")->AsInteger();
}

void TF_AdicionaPedidoRomaneio::GravaOrdemCarregamento(const Variant& Pedido, int Ordem) {
  ExecutaSQL(Sql(kSqlGravaOrdem), {{"ORDEM", Variant(Ordem)}, {"SEQUENCIAL_PEDIDO", Pedido}});
}

// Gives the shipment's orders the positions 1, 2, 3 and so on in the sequence the list shows them.
// Positions 0, 2 and 5 are shown as 2, 5, 0, because 0 sorts as 9999, and become 1, 2 and 3 in
// that sequence. The list is opened before, to see the orders just added or removed, and again
// after, to show the new numbers.
void TF_AdicionaPedidoRomaneio::Renumera() {
  AbreRomaneio();
  int ordem = 0;
  std::vector<Variant> pedidos;
  // The keys are collected first and the positions written afterwards, so the walk through the
  // list is finished before its sort column changes.
  for (Q_Pedido_Romaneio->First(); !Q_Pedido_Romaneio->Eof(); Q_Pedido_Romaneio->Next())
    pedidos.push_back(Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  for (const Variant& p : pedidos) GravaOrdemCarregamento(p, ++ordem);
  AbreRomaneio();
}

// Hides the button altogether when the user has no open shipment to go back to.
void TF_AdicionaPedidoRomaneio::HabilitaBotaoRomaneio() {
  auto q = AbreQuery(Sql(kSqlRomaneioAbertoDoUsuario));
  const bool tem = !q->IsEmpty();
  b_Romaneio->SetVisible(tem);
  b_Romaneio->SetEnabled(tem);
}

// True when an order of the shipment is in integration situation E or R and the user's PERMITE
// flag is not 1. Roteirizador gets the platform's description as soon as such an order exists,
// even if the result is false, and stays untouched otherwise. A shipment that does not exist
// counts as not blocked.
bool TF_AdicionaPedidoRomaneio::RomaneioIntegradoBloqueado(const std::string& Romaneio,
                                                           std::string& Roteirizador) {
  auto q = AbreQuery(Sql(kSqlRomaneioIntegrado), {{"ROMANEIO", Variant(Romaneio)}});
  if (q->IsEmpty() || q->FieldByName("POSSUI_ROTEIRIZACAO")->AsInteger() != 1) return false;
  Roteirizador = q->FieldByName("ROTEIRIZADOR")->AsString();
  return q->FieldByName("PERMITE")->AsInteger() != 1;
}

// The version that stops the action: it shows the message and aborts, so the lines after the call
// run only for a shipment the user may change. Callers use it before they act on a chosen
// shipment.
void TF_AdicionaPedidoRomaneio::ValidaRomaneioIntegrado(const std::string& Romaneio) {
  std::string roteirizador;
  if (RomaneioIntegradoBloqueado(Romaneio, roteirizador)) {
    MessageDlg(
        "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no " +
            roteirizador + "! Verifique!",
        mtWarning, {mbOK});
    Abort();
  }
}

// The version that only sets buttons: a blocked shipment can be looked at but not changed. It must
// run after the lists are open, because their AfterOpen handlers set the same buttons and would
// undo it.
void TF_AdicionaPedidoRomaneio::HabilitaBotoesCarga() {
  std::string roteirizador;
  if (RomaneioIntegradoBloqueado(sequencial_romaneio, roteirizador)) {
    for (TSpeedButton* b :
         {b_Adiciona, b_Adiciona_Todos, b_Remove, b_Remove_Todos, b_Sobe, b_Desce})
      b->SetEnabled(false);
    return;
  }
  // The lists' own rules decide the rest: an order whose boxes are assigned
  // keeps its shipment, and the ends of the loading order cannot move on.
  Q_PedidosAfterOpen(*Q_Pedidos);
  // The qualified name runs this class's own handler, whatever a derived screen defines under the
  // same name.
  TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(*Q_Pedido_Romaneio);
}

// Puts the screen back to "no shipment". Closing Q_Pedido_Romaneio is the essential step: the add
// handlers, MoveOrdem and FormClose all take a closed query as the sign that nothing is in hand.
// sequencial_romaneio keeps its old number and the add buttons are left alone, since orders can
// still be added to start a new shipment.
void TF_AdicionaPedidoRomaneio::TelaOcioso() {
  Q_Pedido_Romaneio->Close();
  Label4->Caption = "0";
  Label5->Caption = "0.000";
  GroupBox2->Caption = "Romaneio";
  B_Sair->SetEnabled(true);
  b_enviar->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_Remove_Todos->SetEnabled(false);
  b_Sobe->SetEnabled(false);
  b_Desce->SetEnabled(false);
}

// Called once the reopened list has turned out empty; the statement checks again in the database
// that no order is left on the shipment.
void TF_AdicionaPedidoRomaneio::ExcluiRomaneioVazio() {
  ExecutaSQL(Sql(kSqlExcluiRomaneioVazio), {{"ROMANEIO", Variant(sequencial_romaneio)}});
}

// Tells whether the current row is a marchant order. Both conditions are needed: composition 'R'
// on the order itself, and at least one order counted by QTDE_VAZODAZO. It works on the available
// orders only, since the shipment list has no QTDE_VAZODAZO column.
bool TF_AdicionaPedidoRomaneio::Marchant(TDataSet& Pedidos) const {
  return Pedidos.FieldByName("COMPOSICAO")->AsString() == "R" &&
         Pedidos.FieldByName("QTDE_VAZODAZO")->AsFloat() > 0;
}

// ---- opening and closing ---------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // In the add handlers this flag decides whether new orders go behind the highest position of a
  // shipment or the whole shipment is numbered again.
  existe_romaneio = false;
  FIsRegiao = false;
  FIsEquipe = false;
  auto chave = AbreQuery(kSqlFiltrarPorPedido);
  // Orders handed over by the list are shown whatever their issue date, hence 0; without a
  // hand-over the list's period applies.
  filtrarData_ = chave->FieldByName("FILTRAR_POR_PEDIDO")->IsNull() ? 1 : 0;
  // Only "R" means a search by region; every other value is taken as a search by team.
  FIsRegiao = vFiltro_digitacao_pedido == "R";
  FIsEquipe = !FIsRegiao;
  // Puts the plain list back, so a delivery filter left from an earlier showing does not survive.
  // The text has to be in place before ReabrePedidos binds the parameters.
  Q_Pedidos->SQL.SetText((FIsRegiao ? Q_PedidosRegiao : Q_PedidosEquipe)->SQL.Text());
  if (chkMeusPedidos) {
    // A user with this permission at 1 is held to his own orders: the box is ticked and locked.
    // Other users find it clear and may tick it.
    const bool soMeus = Lista->Permissao("VISUALIZA_PEDIDOS_USUARIO") == 1;
    chkMeusPedidos->SetChecked(soMeus);
    chkMeusPedidos->SetEnabled(!soMeus);
  }
  ReabrePedidos();
  HabilitaBotaoRomaneio();
  // After the lists are loaded, the screen starts without a shipment, even if the user has an open
  // one; that one is fetched with the "Romaneio" button.
  TelaOcioso();
  EDT_DataInicial->SetEnabled(CHK_FiltroData->Checked());
  EDT_DataFinal->SetEnabled(CHK_FiltroData->Checked());
  B_Filtrar->SetEnabled(CHK_FiltroData->Checked());
}

// Does not let the clerk leave with orders on an unfinished shipment: it has to be released, or
// emptied by answering No. With no shipment, or an empty one, the form closes at once.
void TF_AdicionaPedidoRomaneio::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  try {
    if (MessageDlg("Deseja enviar o romaneio gerado para expedição ?", mtConfirmation,
                   {mbYes, mbNo}) == mrYes)
      b_EnviarClick(this);
    else
      b_Remove_TodosClick(this);
  } catch (const EAbort&) {
    // An abort inside either action, such as the one for an invoiced order, has already shown its
    // message; the form simply stays open.
    Action = caNone;
    return;
  } catch (...) {
    // Any other error also keeps the form open but is passed on, so that it gets reported.
    Action = caNone;
    throw;
  }
  // Releasing and removing both end in TelaOcioso, which closes the query. If it is still open
  // with rows here, the action returned early, for instance because of mixed freight modalities,
  // and the form must stay.
  if (Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()) Action = caNone;
}

// ---- putting orders on the shipment ----------------------------------------------------

bool TF_AdicionaPedidoRomaneio::NovoRomaneio() {
  // Prepares the shipment the orders will go on, either a new one or an existing one chosen by the
  // clerk. The header of a new shipment comes from the row under the cursor of Q_Pedidos, so the
  // callers set the cursor first. False means that nothing was chosen; a shipment that may not be
  // changed ends in an abort.
  TDataSet& origem = *Q_Pedidos;
  Variant modalidade = origem.FieldByName("CODIGO_MODALIDADE_FRETE")->Value();
  // The modality is the order's own, else the company's default, else "0" when the company has no
  // parameter row.
  if (modalidade.IsNull()) {
    auto padrao = AbreQuery(Sql(kSqlFretePadrao),
                            {{"CODIGO_EMPRESA", origem.FieldByName("CODIGO_EMPRESA")->Value()}});
    modalidade = padrao->IsEmpty() ? Variant("0") : padrao->FieldByName("FRETE_PADRAO")->Value();
  }
  // Only users with ALTERAR_PEDIDOS at 1 are asked and can pick an existing shipment; for the
  // others a new one is created without a question.
  bool cria = true;
  // Reset each time, because the callers read it afterwards to tell a shipment created just now
  // from one that was chosen.
  romaneioCriado_ = false;
  if (Lista->Permissao("ALTERAR_PEDIDOS") == 1)
    cria = MessageDlg("Deseja gerar um novo romaneio? ", mtConfirmation, {mbYes, mbNo}) == mrYes;
  if (cria) {
    // The number is drawn before the insert because the same value is needed afterwards as the
    // screen's current shipment.
    const double numero = ProximoSequencial("VORTA_VEN.SQ_Romaneio");
    auto custo =
        AbreQuery(kSqlObjetoCustoCategoria,
                  {{"CATEGORIA", origem.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
    // Region, company, category and departure date are those of one order, even if the orders to
    // be added differ. The departure date starts as that order's issue date.
    ExecutaSQL(Sql(kSqlNovoRomaneio),
               {{"SEQUENCIAL_ROMANEIO", Variant(numero)},
                {"CODIGO_EMPRESA", origem.FieldByName("CODIGO_EMPRESA")->Value()},
                {"DATA_SAIDA", origem.FieldByName("DATA_EMISSAO")->Value()},
                {"SEQUENCIAL_REGIAO_VENDA", origem.FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
                {"CODIGO_OBJETO_CUSTO",
                 custo->IsEmpty() ? Variant() : custo->FieldByName("CODIGO_OBJETO_CUSTO")->Value()},
                {"CODIGO_MODALIDADE_FRETE", modalidade}});
    // The sequence value is a floating number; written through the helper, 1532.0 becomes "1532"
    // for the caption and the later parameters.
    sequencial_romaneio = TextoPedidoRomaneio(Variant(numero));
    romaneioCriado_ = true;
  } else {
    Owned<TF_DigitacaoPedidoSelecionaRomaneio> dialogo(
        make<TF_DigitacaoPedidoSelecionaRomaneio>(&Application()));
    // The dialogue gets the kind of search and a pointer to this screen; after it closes,
    // sequencial_romaneio is taken as the chosen shipment.
    dialogo->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    dialogo->Tela = this;
    dialogo->ShowModal();
    // Closed without either button: nothing was chosen, so nothing goes on.
    if (dialogo->cancela == 1 || dialogo->ModalResult() != mrOk) return false;
    // Both checks on an existing shipment come before any order is touched: it must not be locked
    // by the routing integration, and it must not already carry a marchant order, which has to
    // travel alone.
    ValidaRomaneioIntegrado(sequencial_romaneio);
    auto vazodazo =
        AbreQuery(Sql(kSqlVazodazoDoRomaneio), {{"ROMANEIO", Variant(sequencial_romaneio)}});
    if (vazodazo->FieldByName("QTDE")->AsInteger() > 0) {
      MessageDlg(kUmPorVazodazo, mtError, {mbOK});
      Abort();
    }
  }
  GroupBox2->Caption = " Romaneio Número - " + sequencial_romaneio;
  // Positions go on from here: 0 for a new shipment, so that its first order gets 1, or the
  // highest one in use on an existing shipment.
  ordem_carregamento = MaiorOrdem();
  return true;
}

// Puts the orders in sequencialPedidosIncluir on the current shipment one by one and returns how
// many went on. A refused client costs only his own order. The callers need the count to notice a
// new shipment that stayed empty.
int TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio() {
  int incluidos = 0;

  for (const Variant& pedido : sequencialPedidosIncluir) {
    // The cursor must be on the order, because the check below reads its company and client from
    // the row. An order no longer in the list is skipped.
    if (!Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    if (!Lista->validaClienteInadimplenteRomaneio(
            Q_Pedidos->FieldByName("CODIGO_EMPRESA")->Value(),
            Q_Pedidos->FieldByName("CODIGO_CLIENTE")->Value()))
      continue;
    // User and time are the ones the check has just left in Lista for this very order, so no other
    // check may come between the two calls.
    ExecutaSQL(kSqlIncluiPedido, {{"ROMANEIO", Variant(sequencial_romaneio)},
                                  {"USUARIO", Variant(Lista->usuarioInclusaoRomaneio)},
                                  {"DATA", Variant(Lista->dataInclusaoRomaneio)},
                                  {"SEQUENCIAL_PEDIDO", pedido}});
    // Counts the orders that passed the check and were written, not those that were asked for.
    ++incluidos;
  }
  return incluidos;
}

// The selected rows of a view, in the order of its list.
static std::vector<int> LinhasSelecionadas(TcxGridDBTableView* view) {
  // Record numbers are sorted because the selection need not follow the list, for instance when
  // rows are clicked from the bottom up. Rows picked as 7, 2 and 5 are handled as 2, 5 and 7, and
  // get their loading positions in that sequence.
  std::vector<int> linhas;
  for (int i = 0; i < view->SelectedRowCount(); ++i) linhas.push_back(view->SelectedRows(i).RecNo);
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

// Adds the selected orders. They are split into marchant orders, which need a shipment each, and
// the others, which may share one. Then a shipment is found or created, the orders are put on it,
// and both lists are read again.
void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TObject*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(kSelecione, mtError, {mbOK});
    Abort();
  }
  const std::vector<int> linhas = LinhasSelecionadas(DBGrid1);
  // The loop below moves the cursor through the selected rows. It is put back afterwards because
  // NovoRomaneio takes the header of the shipment from the current row.
  const int cursor = Q_Pedidos->RecNo();
  std::vector<Variant> marchants, outros;
  std::string numeros;
  for (int recNo : linhas) {
    Q_Pedidos->SetRecNo(recNo);
    const Variant pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value();
    if (Marchant(*Q_Pedidos)) {
      marchants.push_back(pedido);
      // Collects the numbers for the warning, as in "101, 102, ", with the last comma running on
      // into the text that follows.
      numeros += TextoPedidoRomaneio(Q_Pedidos->FieldByName("NUMERO_PEDIDO")->Value()) + ", ";
    } else {
      outros.push_back(pedido);
    }
  }
  Q_Pedidos->SetRecNo(cursor);
  const std::string aviso =
      " É necessário criar um Romaneio para cada Pedido de Representante do tipo Vazodazo! Os pedidos: " +
      numeros + "não serão incluidos no romaneio!";

  bool posicoesAntes = false;
  bool criado = false;
  // Without a shipment on screen, two or more marchant orders alone are refused. Mixed with
  // others, they are left out after a warning and the others go on. A single marchant order alone
  // gets a shipment of its own.
  if (!Q_Pedido_Romaneio->Active()) {
    if (marchants.size() > 1 && outros.empty()) {
      MessageDlg(kUmPorVazodazo, mtError, {mbOK});
      Abort();
    }
    if (!marchants.empty() && !outros.empty()) MessageDlg(aviso, mtInformation, {mbOK});
    if (!NovoRomaneio()) return;
    criado = romaneioCriado_;
    // The marchant list is used only when nothing else was selected, and by then it holds exactly
    // one order.
    sequencialPedidosIncluir = outros.empty() ? marchants : outros;
    posicoesAntes = existe_romaneio;
  } else {
    // A shipment carrying a marchant order takes no further orders. The count is the same on each
    // row, so the current one will do.
    if (Q_Pedido_Romaneio->FieldByName("VAZODAZO")->AsInteger() > 0) {
      MessageDlg("O Romaneio já possui um representante Vazodazo. Crie um novo Romaneio!! ",
                 mtInformation, {mbOK});
      Abort();
    }
    if (Marchant(*Q_Pedidos)) {
      MessageDlg(aviso, mtInformation, {mbOK});
      if (outros.empty()) Abort();
    }
    ordem_carregamento = MaiorOrdem();
    sequencialPedidosIncluir = outros;
    posicoesAntes = existe_romaneio;
  }
  // On an existing shipment the new orders go to the end and the positions already there are kept:
  // with 4 as the highest, two orders get 5 and 6.
  if (posicoesAntes)
    for (const Variant& p : sequencialPedidosIncluir)
      GravaOrdemCarregamento(p, ++ordem_carregamento);
  const int incluidos = IncluiPedidosRomaneio();
  if (criado && incluidos == 0) return MantemRomaneioVazio();
  // Without positions given beforehand, the orders are numbered now. It has to come after the
  // inclusion, because Renumera reads the orders from the shipment itself.
  if (!posicoesAntes) Renumera();
  FimInclusao();
}

// A shipment this action created for orders that were all refused stays
// open and empty: the screen goes back to idle, and "Romaneio" offers it.
void TF_AdicionaPedidoRomaneio::MantemRomaneioVazio() {
  TelaOcioso();
  ReabrePedidos();
  HabilitaBotaoRomaneio();
}

// Common end of both add actions. The available orders are read again so that the ones just added
// disappear, and the shipment is opened before the counters, which read it. The exit button is
// switched off and the send button on, because the shipment now has to be sent or emptied.
void TF_AdicionaPedidoRomaneio::FimInclusao() {
  ReabrePedidos();
  AbreRomaneio();
  AtualizaContadores();
  B_Sair->SetEnabled(false);
  b_enviar->SetEnabled(true);
}

// Adds every order in the list, whatever is selected. The list is read again first, so orders that
// another user has put on a shipment meanwhile are left out. The split into marchant orders and
// others follows the same rules as b_AdicionaClick.
void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TObject*) {
  ReabrePedidos();
  if (Q_Pedidos->IsEmpty()) return;
  std::vector<Variant> marchants, outros;
  std::string numeros;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    const Variant pedido = Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value();
    if (Marchant(*Q_Pedidos)) {
      marchants.push_back(pedido);
      numeros += TextoPedidoRomaneio(Q_Pedidos->FieldByName("NUMERO_PEDIDO")->Value()) + ", ";
    } else {
      outros.push_back(pedido);
    }
  }
  Q_Pedidos->First();
  const std::string aviso =
      " É necessário criar um Romaneio para cada Pedido de Representante do tipo Vazodazo! Os pedidos: " +
      numeros + "não serão incluidos no romaneio!";

  // Says where numbering starts: from 1 with a renumbering at the end, after the highest position
  // on the shipment, or after the position of its last row.
  enum { Numera, AposMaior, AposUltima } posicoes;
  bool criado = false;
  if (!Q_Pedido_Romaneio->Active()) {
    if (marchants.size() > 1 && outros.empty()) {
      MessageDlg(kUmPorVazodazo, mtError, {mbOK});
      Abort();
    }
    if (!marchants.empty() && !outros.empty()) MessageDlg(aviso, mtInformation, {mbOK});
    if (!NovoRomaneio()) return;
    criado = romaneioCriado_;
    // Marchant orders go on only when the list holds nothing else, and then there is just one.
    sequencialPedidosIncluir = outros.empty() ? marchants : outros;
    posicoes = existe_romaneio ? AposMaior : Numera;
  } else {
    if (Q_Pedido_Romaneio->FieldByName("VAZODAZO")->AsInteger() > 0) {
      MessageDlg("O Romaneio já possui um representante Vazodazo. Crie um novo Romaneio!! ",
                 mtInformation, {mbOK});
      Abort();
    }
    if (Marchant(*Q_Pedidos)) {
      MessageDlg(aviso, mtInformation, {mbOK});
      if (outros.empty()) Abort();
    }
    sequencialPedidosIncluir = outros;
    if (existe_romaneio) {
      ordem_carregamento = MaiorOrdem();
      posicoes = AposMaior;
    } else {
      Q_Pedido_Romaneio->Last();
      // The last row of the list is taken as the end of the loading order: if it stands at 7, the
      // first new order gets 8.
      ordem_carregamento = Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
      posicoes = AposUltima;
    }
  }
  // Here positions are written before the inclusion in all three cases. For Numera the orders get
  // 1, 2, 3 in list order, and Renumera closes the gaps later: if the second of three is refused,
  // positions 1 and 3 become 1 and 2.
  if (posicoes == Numera) ordem_carregamento = 0;
  for (const Variant& p : sequencialPedidosIncluir) GravaOrdemCarregamento(p, ++ordem_carregamento);
  const int incluidos = IncluiPedidosRomaneio();
  // Only a shipment created by this click is treated as left empty; on one that already existed,
  // refused orders change nothing about its standing.
  if (criado && incluidos == 0) return MantemRomaneioVazio();
  if (posicoes == Numera) Renumera();
  FimInclusao();
}

// ---- taking orders off -----------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::RetiraPedidos(const std::vector<int>& Linhas) {
  // Rows left under key 0 by an earlier action would be taken off their shipments as well, so the
  // key is emptied before it is filled.
  LimpaClausulaIn(0);
  for (int recNo : Linhas) {
    Q_Pedido_Romaneio->SetRecNo(recNo);
    const Variant pedido = Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->Value();
    // One invoiced order ('F') stops the whole removal. No order has been changed yet, since the
    // update runs after the loop; only the keys collected so far have to be thrown away.
    if (Q_Pedido_Romaneio->FieldByName("SITUACAO")->AsString() == "F") {
      LimpaClausulaIn(0);
      MessageDlg(
          "Operação não Permitida! O Pedido (" + TextoPedidoRomaneio(pedido) + "), está Faturado!",
          mtError, {mbOK});
      Abort();
    }
    InsereClausulaIn(0, pedido);
  }
  // Takes all the collected orders off in one statement. The rows under key 0 remain afterwards,
  // and the callers clear them at their end.
  ExecutaSQL(Sql(kSqlRetiraPedidos));
}

// Takes the selected orders off the shipment. What follows depends on the reopened list: if orders
// remain they are renumbered, and if none do the shipment itself is deleted and the screen goes
// idle.
void TF_AdicionaPedidoRomaneio::b_RemoveClick(TObject*) {
  if (DBGrid2->SelectedRowCount() == 0) {
    MessageDlg(kSelecione, mtError, {mbOK});
    Abort();
  }
  RetiraPedidos(LinhasSelecionadas(DBGrid2));
  ReabrePedidos();
  AbreRomaneio();
  if (!Q_Pedido_Romaneio->IsEmpty()) {
    // Closes the gap in the loading order: after removing position 2 of 1, 2, 3, the orders left
    // become 1 and 2. Renumera opens the list again, so the counters come after it.
    Renumera();
    AtualizaContadores();
  } else {
    ExcluiRomaneioVazio();
    TelaOcioso();
    b_Romaneio->SetEnabled(false);
    b_Romaneio->SetVisible(false);
  }
  LimpaClausulaIn(0);
}

// Empties the whole shipment, whatever is selected. It also serves as the No answer in FormClose.
void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TObject*) {
  std::vector<int> linhas;
  // Record numbers count from 1, so the list of rows is 1 up to the number of records.
  for (int i = 1; i <= Q_Pedido_Romaneio->RecordCount(); ++i) linhas.push_back(i);
  RetiraPedidos(linhas);
  ReabrePedidos();
  AbreRomaneio();
  // The list was read again just above; the shipment is deleted only if no order is left on it.
  if (Q_Pedido_Romaneio->IsEmpty()) ExcluiRomaneioVazio();
  TelaOcioso();
  b_Romaneio->SetEnabled(false);
  b_Romaneio->SetVisible(false);
  LimpaClausulaIn(0);
}

// ---- loading order ---------------------------------------------------------------------

void TF_AdicionaPedidoRomaneio::MoveOrdem(const char* Bloco) {
  // The move itself is done by the database package. The key of the order is kept because the list
  // is read again afterwards and the cursor would be lost.
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) return;
  const Variant pedido = Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  ExecutaSQL(Bloco, {{"SEQUENCIAL_ROMANEIO", Variant(sequencial_romaneio)},
                     {"SEQUENCIAL_PEDIDO", pedido}});
  ReposicionaRegistro(pedido);
}

// Puts the cursor back on the moved order, so the clerk can press the same button several times to
// carry one order through the list.
void TF_AdicionaPedidoRomaneio::ReposicionaRegistro(const Variant& Pedido) {
  AbreRomaneio();
  Q_Pedido_Romaneio->Locate("SEQUENCIAL_PEDIDO", Pedido);
  AtualizaContadores();
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TObject*) { MoveOrdem(kSqlAdiantaOrdem); }

void TF_AdicionaPedidoRomaneio::b_DesceClick(TObject*) { MoveOrdem(kSqlRetardaOrdem); }

// ---- release ---------------------------------------------------------------------------

bool TF_AdicionaPedidoRomaneio::ConsultaClientesSefaz() {
  // Tells whether the release may go on as far as the clients' registry situation is concerned.
  // The registry screen appears only if some order's category asks for it.
  auto sefaz =
      AbreQuery(Sql(kSqlCategoriasConsultaSefaz), {{"ROMANEIO", Variant(sequencial_romaneio)}});
  // A category with no setting counts as 1, so a shipment with one category at 0 and one at null
  // gives 1 and is consulted; only when all of them are 0 is the question left out.
  if (sefaz->FieldByName("QTDE")->AsFloat() <= 0) return true;
  // The orders are on the shipment already; the registry is asked before
  // the shipment's own transaction opens.
  auto consulta =
      make<TF_ExpedicaoNovoConsultaClienteSefaz>(this, "F_ExpedicaoNovoConsultaClienteSefaz");
  // Frees the consultation form on every way out, also when LiberaOperacao throws.
  ScopeExit libera([consulta] { consulta->Free(); });
  return consulta->LiberaOperacao(StrToFloatDef(sequencial_romaneio, 0));
}

// Turns the loading order round for companies that work with a delivery order. It belongs inside
// the transaction of b_EnviarClick: running it twice would bring back the original order.
void TF_AdicionaPedidoRomaneio::InverteOrdem() {
  auto ordem = AbreQuery(Sql(kSqlOrdemEntrega), {{"codigo_empresa", Lista->CodigoEmpresa()}});
  // Without a parameter row there is no telling which order the company wants, so the release
  // stops here, before the shipment is marked.
  if (ordem->IsEmpty()) {
    MessageDlg(
        "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ",
        mtWarning, {mbOK});
    Abort();
  }
  if (ordem->FieldByName("UTILIZA_ORDEM_ENTREGA")->AsInteger() != 1) return;
  // The order loaded last is delivered first.
  auto pedidos =
      AbreQuery(Sql(kSqlPedidosOrdemInversa), {{"ROMANEIO", Variant(sequencial_romaneio)}});
  // With orders A, B and C at positions 1, 2 and 3, the loop writes C = 1, B = 2 and A = 3. Oracle
  // reads the rows as they stood when the query was opened, so the positions written meanwhile do
  // not disturb the walk.
  int posicao = 0;
  for (pedidos->First(); !pedidos->Eof(); pedidos->Next())
    GravaOrdemCarregamento(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value(), ++posicao);
}

// Releases the shipment. The two checks come first and simply return when they fail, with nothing
// written and the shipment still on screen, which is how FormClose recognises a release that did
// not happen.
void TF_AdicionaPedidoRomaneio::b_EnviarClick(TObject*) {
  if (!Lista->ValidaTipoFretePedidoRomaneio(sequencial_romaneio)) return;
  if (!ConsultaClientesSefaz()) return;
  TDatabase* banco = Session().FindDatabase("Data_Base");
  // Reversing the order and marking the shipment belong together. If the mark failed and the
  // reversed positions stayed, a second attempt would turn them back to the wrong way round.
  NaTransacao(*banco, [this] {
    InverteOrdem();
    ExecutaSQL(Sql(kSqlLiberaRomaneio), {{"OBSERVACOES", Variant(Edit1->Text())},
                                         {"ROMANEIO", Variant(sequencial_romaneio)}});
  });
  // Reached only when the transaction went through, since an exception leaves the method earlier.
  // The screen is then free for the next shipment.
  TelaOcioso();
  HabilitaBotaoRomaneio();
  // Emptied so that the remarks of this shipment are not written on the next one.
  Edit1->SetText("");
}

// ---- an open shipment and the filters ---------------------------------------------------

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TObject*) {
  // Takes up an open shipment of the user again. The search gives null when nothing is chosen, and
  // the screen then stays as it is.
  const Variant escolhido =
      F_PesquisaGlobal5->Open(kSqlRomaneiosAbertos, 1, "", pgWordSearch, 3, 1);
  if (escolhido.IsNull()) return;
  // Checked before sequencial_romaneio changes, so a refused choice leaves the screen on the
  // shipment it had.
  ValidaRomaneioIntegrado(TextoPedidoRomaneio(escolhido));
  sequencial_romaneio = TextoPedidoRomaneio(escolhido);
  AbreRomaneio();
  GroupBox2->Caption = " Romaneio Número - " + sequencial_romaneio;
  AtualizaContadores();
  // Comes after AbreRomaneio because opening the list sets the same buttons; for a blocked
  // shipment they have to be switched off last.
  HabilitaBotoesCarga();
  B_Sair->SetEnabled(false);
  b_enviar->SetEnabled(true);
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TObject*) {
  if (!Q_Pedidos->Active()) return;  // still opening
  // Loads the plain list again before reading, so clicking the box also drops a delivery filter
  // set with B_Filtrar.
  Q_Pedidos->SQL.SetText((FIsRegiao ? Q_PedidosRegiao : Q_PedidosEquipe)->SQL.Text());
  ReabrePedidos();
  HabilitaBotaoRomaneio();
}

// Ticking the box fills both dates with today and opens them for typing, so B_FiltrarClick has
// dates to convert. Neither ticking nor clearing the box reads the list again; that waits for the
// filter button or for another reload.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TObject*) {
  const bool marcado = CHK_FiltroData->Checked();
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  EDT_DataInicial->SetText(marcado ? hoje : "");
  EDT_DataFinal->SetText(marcado ? hoje : "");
  EDT_DataInicial->SetEnabled(marcado);
  EDT_DataFinal->SetEnabled(marcado);
  B_Filtrar->SetEnabled(marcado);
}

// Defines the columns of both grids as pairs of title and field. The position counts: the client's
// name has to stay the sixth column in each, because rdgNomeSocialRazaoSocialPropertiesChange
// finds it by index 5.
void TF_AdicionaPedidoRomaneio::MontaColunas() {
  struct Coluna {
    const char* titulo;
    const char* campo;
  };
  auto monta = [](TcxGridDBTableView* grade, std::initializer_list<Coluna> colunas) {
    for (const Coluna& c : colunas) {
      TcxGridDBColumn* col = grade->CreateColumn();
      col->Caption = c.titulo;
      col->DataBinding.FieldName = c.campo;
    }
  };
  monta(DBGrid1, {{"Pedido", "NUMERO_PEDIDO"},
                  {"Emissão", "DATA_EMISSAO"},
                  {"Entrega", "DATA_ENTREGA"},
                  {"Valor", "VALOR_TOTAL"},
                  {"Código", "CODIGO_CLIENTE"},
                  {"Nome Fantasia Cliente", "FANTASIA"},
                  {"Local de Entrega", "LOCAL_ENTREGA"},
                  {"Frete", "CODIGO_MODALIDADE_FRETE"},
                  {"CEP", "CEP"},
                  {"Cidade", "CIDADE"},
                  {"UF", "UF"},
                  {"Bairro", "BAIRRO"},
                  {"Tipo Comissão", "DESCRICAO_COMPOSICAO"},
                  {"Previsão Embarque", "DATA_ENTREGA"},
                  {"Peso Pedido", "PESO_TOTAL_PEDIDO"}});
  // The shipment grid starts with the loading position and has no delivery column in third place,
  // which is how the client's name ends up sixth here too.
  monta(DBGrid2, {{"Ord.", "ORDEM_CARREGAMENTO"},
                  {"Pedido", "NUMERO_PEDIDO"},
                  {"Emissão", "DATA_EMISSAO"},
                  {"Valor", "VALOR_TOTAL"},
                  {"Código", "CODIGO_CLIENTE"},
                  {"Nome Fantasia Cliente", "FANTASIA"},
                  {"Local de Entrega", "LOCAL_ENTREGA"},
                  {"Frete", "CODIGO_MODALIDADE_FRETE"},
                  {"Previsão Embarque", "DATA_ENTREGA"},
                  {"Cidade", "CIDADE"},
                  {"UF", "UF"},
                  {"Bairro", "BAIRRO"},
                  {"Peso Pedido", "PESO_TOTAL_PEDIDO"}});
}

// Switches the client column of both grids between trade name and legal name. Both fields come
// with each list, so changing the binding is enough and no query has to run again.
void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TObject*) {
  const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
  for (TcxGridDBTableView* grade : {DBGrid1, DBGrid2}) {
    TcxGridDBColumn* cliente = grade->Columns(5);
    cliente->DataBinding.FieldName = razao ? "RAZAO_SOCIAL_CLIENTE" : "FANTASIA";
    cliente->Caption = razao ? "Razão Social" : "Nome Fantasia";
  }
}

// Sorts the list behind a grid by the clicked column. The field name goes into the ORDER BY in
// double quotes, which Oracle compares with exact case, so the columns in MontaColunas must be
// written in capitals as the statements return them.
void TF_AdicionaPedidoRomaneio::CliqueTitulo(TcxGridDBTableView* Grade, TcxGridDBColumn* Coluna) {
  TQuery* lista = Grade == DBGrid1 ? Q_Pedidos : Q_Pedido_Romaneio;
  if (!Coluna || !lista->Active()) return;
  OrdenaQuery(lista, "ORDER BY \"" + Coluna->DataBinding.FieldName + "\"");
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TObject*) {
  // The statement is changed first because Param sets only what the loaded text contains; the two
  // delivery parameters do not exist in the plain lists. ReabrePedidos then binds the rest and
  // opens the list. The filter stays in Q_Pedidos for later reloads until chkMeusPedidosClick or
  // FormShow puts the plain text back.
  Q_Pedidos->SQL.SetText(SQLPedidos(FIsRegiao, true));
  Param(Q_Pedidos, "DATA_INICIAL_FILTRO", Variant(StrToDate(EDT_DataInicial->Text())));
  Param(Q_Pedidos, "DATA_FINAL_FILTRO", Variant(StrToDate(EDT_DataFinal->Text())));
  ReabrePedidos();
}

}  // namespace vorta
