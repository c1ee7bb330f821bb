// The order's save, first stages: category, freight type, the ICMS groups of
// the items, addresses, sales region, reserved note number, region rights
// and sales team. The order detail posts the list's record inside its save
// transaction; a refusal shows its message and aborts the post, which rolls
// the save back.
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// The order's items with the ICMS group of their product, and whether the
// group has a row for the category and the client state's destination
// region.
constexpr const char* kSqlItensSemGrupoIcms = R"sql(
SELECT /*PRG# 0263*/ PR.CODIGO_PRODUTO, PR.DESCRICAO, G.CODIGO_GRUPO_ICMS,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_GRUPO_ICMS IG
         WHERE IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
           AND IG.DESTINO = :DESTINO
           AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA) GRUPOS
  FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR, VORTA_VEN.GRUPO_ICMS G
 WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
   AND G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO
)sql";

// The address of the client's entity: its postcode, the city of that
// postcode and the city's IBGE code. Entity and client codes differ here,
// so the entity is the one the client names.
constexpr const char* kSqlEnderecoEntidade = R"sql(
SELECT /*PRG# 0263*/ E.CEP, CI.ID_CIDADE, CI.DESCRICAO CIDADE, CI.CODIGO_MUNICIPIO_IBGE
  FROM VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE E, VORTA_FIN.CEP C, VORTA_FIN.CIDADE CI
 WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND E.ID_ENTIDADE = CL.ID_ENTIDADE
   AND C.CEP(+) = E.CEP
   AND CI.ID_CIDADE(+) = C.CODIGO_CIDADE
)sql";

// Returns the same columns as the entity query, so one loop can read both; here the postcode comes
// from the client's own row. The outer joins keep that row when the postcode or its city is
// unknown, leaving those columns null, so the caller can tell a gap in the registers from a client
// that does not exist.
constexpr const char* kSqlEnderecoCliente = R"sql(
SELECT /*PRG# 0263*/ CL.CEP, CI.ID_CIDADE, CI.DESCRICAO CIDADE, CI.CODIGO_MUNICIPIO_IBGE
  FROM VORTA_FIN.CLIENTE CL, VORTA_FIN.CEP C, VORTA_FIN.CIDADE CI
 WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.CEP(+) = CL.CEP
   AND CI.ID_CIDADE(+) = C.CODIGO_CIDADE
)sql";

// Used for a user who may see the orders of all regions: the region just has to exist.
constexpr const char* kSqlRegiaoExiste = R"sql(
SELECT COUNT(*) QTDE FROM VORTA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO
)sql";

// USER is the Oracle session's login, so the right follows the database connection and no user
// name is bound.
constexpr const char* kSqlRegiaoDoUsuarioGravacao = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.REGIAO_USUARIO
 WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO
   AND USUARIO = USER
)sql";

// Gives no row both for an unknown team code and for a team the login does not belong to, which is
// why the refusal in ValidaCadastroPedido names both causes.
constexpr const char* kSqlEquipeDoUsuario = R"sql(
SELECT /*PRG #0263*/ EV.ID_EQUIPE_VENDA, EV.DESCRICAO
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU
 WHERE EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND EVU.USERNAME = USER
   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
)sql";

// Counts the matches where the representative is a member of the team and the login is also one of
// its users. The representative is found through the code of his entity, because the member table
// holds the representative code and not the entity code.
constexpr const char* kSqlAgenteDaEquipe = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) QTDE
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_VEN.EQUIPE_VENDA EV,
       VORTA_VEN.EQUIPE_VENDA_MEMBRO EM, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
   AND EM.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND EM.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND EVU.USERNAME = USER
)sql";

}  // namespace

// Runs before every post of the list's record. It does nothing while vSelecao is set or
// validarGravacaoPedido is off, so code that must post without these checks depends on those two
// flags. The three stages run in order, and a refusal in one keeps the following ones from
// running.
void TF_DigitacaoPedido::MainTableBeforePost(TDataSet&) {
  if (vSelecao || !validarGravacaoPedido) return;
  ValidaCadastroPedido();
  ValidaCondicoesComerciais();
  ValidaEtapasFinais();
}

// Checks the record and also completes it: freight type, region and team fields are written here,
// before the post, so they are saved with the order. The detail form may not exist, hence the
// tests of detalhe before its controls are touched.
void TF_DigitacaoPedido::ValidaCadastroPedido() {
  TQuery* p = MainTable;
  TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
  const bool inserindo = p->State() == dsInsert;
  auto campo = [p](const char* c) { return p->FieldByName(c); };

  // 1. Category.
  if (inserindo || Mudou(p, "SEQUENCIAL_CATEGORIA_PEDIDO")) {
    // Asked for a new order or a changed category; an edit that leaves the category alone is not
    // checked again.
    if (!ValidaCategoriaPedido(static_cast<int>(Num(p, "SEQUENCIAL_CATEGORIA_PEDIDO")))) {
      // The focus has to move before Abort, which raises and leaves the method at once.
      if (detalhe && detalhe->DBEdit3->CanFocus()) detalhe->DBEdit3->SetFocus();
      Abort();
    }
  }

  // 2. Freight type.
  const double modalidade = Num(p, "CODIGO_MODALIDADE_FRETE");
  // Modalities 1, 2 and 4 give "F"; any other value, and a null one, gives "C". So 2 becomes "F"
  // and 3 becomes "C".
  const bool fob = !campo("CODIGO_MODALIDADE_FRETE")->IsNull() &&
                   (modalidade == 1 || modalidade == 2 || modalidade == 4);
  // Overwrites whatever the field held, so the freight type cannot drift from the modality.
  campo("TIPO_FRETE")->SetAsString(fob ? "F" : "C");

  // 3. ICMS groups of the items for a new category.
  if (p->State() == dsEdit && !campo("SEQUENCIAL_CATEGORIA_PEDIDO")->IsNull() &&
      Mudou(p, "SEQUENCIAL_CATEGORIA_PEDIDO")) {
    // Reached when an existing order changes its category: its items were entered under the former
    // one, so their groups must be checked against the new one.
    const std::string destino = RegiaoUFCliente(campo("CODIGO_CLIENTE")->Value());
    const std::string categoria = Txt(p, "SEQUENCIAL_CATEGORIA_PEDIDO");
    auto itens = AbreQuery(kSqlItensSemGrupoIcms,
                           {{"DESTINO", Variant(destino)},
                            {"CATEGORIA", campo("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()},
                            {"SEQUENCIAL_PEDIDO", campo("SEQUENCIAL_PEDIDO")->Value()}});
    std::string produtos, grupo;
    for (itens->First(); !itens->Eof(); itens->Next()) {
      grupo = Txt(itens.get(), "CODIGO_GRUPO_ICMS");
      // One row for the category and destination is enough for the item to pass. The others are
      // gathered first, so that a single message lists them all.
      if (Num(itens.get(), "GRUPOS") > 0) continue;
      // The description is cut to its first 20 characters to keep each product on a short line.
      produtos += Txt(itens.get(), "CODIGO_PRODUTO") + " " +
                  Copy(Txt(itens.get(), "DESCRICAO"), 1, 20) + "\r";
    }
    if (!produtos.empty()) {
      Application().MessageBox(
          "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria " +
              categoria + " e destino " + destino + "\rGrupo ICMS: " + grupo + "\rProdutos: \r" +
              produtos,
          Caption, MB_OK | MB_ICONWARNING);
      Abort();
    }
  }

  // 4, 5. Addresses of the client's entity and of the client.
  if (!campo("CODIGO_CLIENTE")->IsNull()) {
    struct Endereco {
      const char* sql;
      const char* semCep;
    };
    // The entity's address is checked before the client's. The texts in semCidade go by the same
    // positions, so a change of order here must be made there too.
    const Endereco enderecos[] = {
        {kSqlEnderecoEntidade,
         "Verifique o cadastro de entidade!\rCEP da entidade do cliente não informado!"},
        {kSqlEnderecoCliente,
         "Verifique o detalhe do cliente no cadastro de entidade!\rCEP do cliente não informado!"}};
    const char* semCidade[] = {
        "Verifique o cadastro de CEP!\rCidade não informada para o CEP da entidade do cliente!\rCEP: ",
        "Verifique o cadastro de CEP!\rCidade não informada para o CEP do cliente!\rCEP: "};
    int i = 0;
    for (const Endereco& e : enderecos) {
      auto q = AbreQuery(e.sql, {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE")->Value()}});
      // The index advances before the empty test below. If the entity query gives no row, the
      // client query still gets position 1 and with it its own message.
      const int qual = i++;
      // Without a row there is no address to judge, and the save goes on.
      if (q->IsEmpty()) continue;
      q->Last();
      // The postcode is tested first, then the city, then the IBGE code, because each gap makes
      // the later columns null through the outer joins. In another order, a missing postcode would
      // be reported as a missing city.
      if (Txt(q.get(), "CEP").empty()) Recusa(e.semCep);
      if (q->FieldByName("ID_CIDADE")->IsNull()) Recusa(semCidade[qual] + Txt(q.get(), "CEP"));
      if (q->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
        Recusa(
            "Verifique o cadastro de cidade!\rCódigo do município no IBGE não informado!\rCidade: " +
            Txt(q.get(), "ID_CIDADE") + " - " + Txt(q.get(), "CIDADE"));
    }
  }

  // 6. Sales region.
  if (Num(p, "SEQUENCIAL_REGIAO_VENDA") == 0) {
    // A region already in the record is kept; just a missing or zero one is taken from the client.
    const Variant regiao = BuscaValorCampo("VORTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA",
                                           "CODIGO_CLIENTE", campo("CODIGO_CLIENTE")->Value());
    if (regiao.IsNull())
      Recusa(
          " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos.",
          mtInformation);
    // Stored in the record now, so that the region right in step 8 is tested on the value that
    // will be saved.
    campo("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  }

  // 7. Reserved note number.
  if (detalhe && detalhe->pnlNumeroReservado->Visible()) {
    // A reserved number needs its series; with no number, or zero, the series may stay blank.
    if (Num(p, "NUMERO_RESERVADO_NOTA") > 0 && Txt(p, "SERIE_RESERVADO_NOTA").empty())
      Recusa(
          "O Campo Número Nota  Fiscal Reservado foi preenchido e o campo série está vazio! Por Favor Verifique!");
    geraRegistroNumeroReservado();
  }

  // 8. Region right.
  BuscaPermissaoUsuario();
  // Read after step 6 on purpose: a region that came from the client must pass the same right as a
  // typed one.
  const Variant regiao = campo("SEQUENCIAL_REGIAO_VENDA")->Value();
  if (vFiltro_digitacao_pedido == "R") {
    const bool todas = Num(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
    // Both statements take the same parameter and return one QTDE, so the right changes nothing
    // but the statement chosen.
    auto q =
        AbreQuery(todas ? kSqlRegiaoExiste : kSqlRegiaoDoUsuarioGravacao, {{"REGIAO", regiao}});
    // A COUNT gives a row even when nothing matches, so the number is tested and not the emptiness
    // of the query.
    if (Num(q.get(), "QTDE") == 0)
      Recusa("Região de Venda não permitida para o usuário! ", mtError);
  }

  // 9. Sales team.
  if (vFiltro_digitacao_pedido != "E") {
    // Outside team filtering the order must carry no team id, including one left from an earlier
    // save.
    campo("ID_EQUIPE_VENDA")->Clear();
  } else {
    const std::string equipe = Txt(p, "CODIGO_EQUIPE_VENDA");
    if (equipe.empty())
      Recusa("Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.",
             mtInformation);
    auto q = AbreQuery(kSqlEquipeDoUsuario, {{"CODIGO_EQUIPE_VENDA", Variant(equipe)}});
    if (q->IsEmpty())
      Recusa(
          "O usuário \"" + UsuarioAtual() +
              "\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!",
          mtInformation, detalhe ? detalhe->dbEquipeVenda : nullptr);
    // Id and description come from the row found for the typed code, so the three team fields
    // agree when the record is posted.
    campo("ID_EQUIPE_VENDA")->SetValue(q->FieldByName("ID_EQUIPE_VENDA")->Value());
    campo("DESCRICAO_EQUIPE_VENDA")->SetValue(q->FieldByName("DESCRICAO")->Value());
    auto membro = AbreQuery(kSqlAgenteDaEquipe, {{"CODIGO_ENTIDADE_REPRESENTANTE",
                                                  campo("CODIGO_ENTIDADE_REPRESENTANTE")->Value()},
                                                 {"CODIGO_EQUIPE_VENDA", Variant(equipe)}});
    // This refusal shows its own message instead of using Recusa, because the focus has a
    // fallback: the page control when DBEdit1 cannot take it.
    if (Num(membro.get(), "QTDE") == 0) {
      MessageDlg(
          "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !",
          mtWarning, {mbOK}, 0);
      if (detalhe) {
        if (detalhe->DBEdit1->CanFocus())
          detalhe->DBEdit1->SetFocus();
        else if (detalhe->PageControl1->CanFocus())
          detalhe->PageControl1->SetFocus();
      }
      Abort();
    }
  }

  // 10.
  codigo_agente = Num(p, "CODIGO_REPRESENTANTE");
}

}  // namespace vorta
