// The header's lookups: each search button offers its rows in the shared
// search dialog and puts the choice into the field; each exit checks the
// code typed and shows what it names.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

// The quoted aliases name the result columns, and the caller picks the returned one by position,
// counted from 1. Reordering a SELECT list here means changing the number given to Pesquisa too.
// The inner join leaves out clients without an entity row.
const char* const kSqlPesquisaCliente = R"sql(
SELECT /*PRG #4486*/ C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código", C.CGC "CNPJ"
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.V_ENTIDADE E
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY C.RAZAO_SOCIAL
)sql";

// Categories that allow stand-alone notes and are permitted for the company
// (the company's code is the program's).
const char* const kSqlPesquisaCategoria = R"sql(
SELECT /*PRG #4486*/ C.DESCRICAO "Descrição", C.SEQUENCIAL_CATEGORIA_PEDIDO "Número"
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.PERMITE_NOTA_AVULSA = 1
   AND C.ATIVA = 1
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1
            AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                         WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CE.CODIGO_EMPRESA = @EMPRESA@)))
 ORDER BY C.DESCRICAO
)sql";

// @ENTIDADE@ is replaced with the entity of the note's client before the text is run, so the list
// holds that client's properties.
const char* const kSqlPesquisaPropriedade = R"sql(
SELECT /*PRG #4486*/ P.ID_PROPRIEDADE_RURAL "Código", P.INSCRICAO_PRODUTOR "Inscrição",
       P.DESCRICAO "Nome", P.ENDERECO "Endereço"
  FROM VORTA_VEN.V_PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = @ENTIDADE@
)sql";

// As with the clients, a carrier without a matching entity is not offered. The code is the second
// column.
const char* const kSqlPesquisaTransportadora = R"sql(
SELECT /*PRG #4486*/ T.RAZAO_SOCIAL "Razão Social", T.SEQUENCIAL_TRANSPORTADORA "Código"
  FROM VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.V_ENTIDADE E
 WHERE E.ID_ENTIDADE = T.ID_ENTIDADE
 ORDER BY T.RAZAO_SOCIAL
)sql";

const char* const kSqlPesquisaCondicao = R"sql(
SELECT /*PRG #4486*/ C.DESCRICAO "Descrição", C.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO C
 ORDER BY C.DESCRICAO
)sql";

// DECODE falls back to the raw TIPO, so a type outside the four listed still shows something.
const char* const kSqlPesquisaEspecie = R"sql(
SELECT /*PRG #4486*/ E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código",
       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              E.TIPO) "Tipo"
  FROM VORTA_FIN.ESPECIE_COBRANCA E
 ORDER BY E.DESCRICAO
)sql";

const char* const kSqlPesquisaMoeda = R"sql(
SELECT /*PRG #4486*/ I.DESCRICAO "Descrição", I.CODIGO_INDICE "Código"
  FROM VORTA_FIN.INDICE I
 ORDER BY I.DESCRICAO
)sql";

// Offers orders of the company that have a ROMANEIO and are not in situation F, C or R. A null
// SITUACAO is left out as well, since NOT IN is not true for null. kSqlPedido repeats these
// conditions; change both together, or an order picked here could be refused on exit.
const char* const kSqlPesquisaPedido = R"sql(
SELECT /*PRG #4486*/ P.DATA_EMISSAO "Data Emissão", P.NUMERO_PEDIDO "Número",
       P.SEQUENCIAL_ROMANEIO "Romaneio"
  FROM VORTA_VEN.PEDIDO P
 WHERE P.CODIGO_EMPRESA = @EMPRESA@
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SITUACAO NOT IN ('F', 'C', 'R')
 ORDER BY P.DATA_EMISSAO DESC
)sql";

const char* const kSqlPesquisaPorto = R"sql(
SELECT /*PRG #4486*/ P.SEQUENCIAL_PORTO "Código", P.DESCRICAO "Descrição"
  FROM VORTA_VEN.PORTO P
 ORDER BY P.DESCRICAO
)sql";

// Cancelled weighings and those without a gross weight are left out. NVL is needed because a null
// CANCELADO compared with <> 1 would drop the row.
const char* const kSqlPesquisaPesagem = R"sql(
SELECT /*PRG #4486*/ P.PLACA "Placa", P.UF_PLACA "UF", P.ID_PESAGEM "Pesagem",
       P.DATA_CRIACAO "Data", P.OBSERVACAO "Observação"
  FROM VORTA_PEC.PESAGEM P
 WHERE P.CODIGO_EMPRESA = @EMPRESA@
   AND P.PESO_BRUTO > 0
   AND NVL(P.CANCELADO, 0) <> 1
 ORDER BY P.DATA_CRIACAO DESC
)sql";

const char* const kSqlPesquisaAtividade = R"sql(
SELECT /*PRG #4486*/ A.CODIGO_ATIVIDADE "Código", A.DESCRICAO "Descrição"
  FROM VORTA_MAT.CODIGO_ATIVIDADE A
 ORDER BY A.CODIGO_ATIVIDADE
)sql";

// Gives the entity as well as the name and state, since the active check and the relationship
// check both go by ID_ENTIDADE.
const char* const kSqlCliente = R"sql(
SELECT /*PRG #4486*/ C.RAZAO_SOCIAL, C.UF, C.ID_ENTIDADE
  FROM VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// Whether the client's entity has a relationship of the entity type.
const char* const kSqlRelacionamentoEntidade = R"sql(
SELECT /*PRG #4486*/ COUNT(1) QTDE
  FROM VORTA_VEN.RELACIONAMENTO_ENTIDADE R, VORTA_VEN.TIPO_ENTIDADE T
 WHERE T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
   AND R.ID_ENTIDADE = :ID_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE
)sql";

// Joins through the client's entity, so a property that exists but belongs to someone else gives
// no row.
const char* const kSqlPropriedade = R"sql(
SELECT /*PRG #4486*/ P.DESCRICAO
  FROM VORTA_VEN.V_PROPRIEDADE_RURAL P, VORTA_FIN.CLIENTE C
 WHERE C.ID_ENTIDADE = P.ID_ENTIDADE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

const char* const kSqlTransportadora = R"sql(
SELECT /*PRG #4486*/ T.RAZAO_SOCIAL, T.ID_ENTIDADE
  FROM VORTA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

// NUMERO_PEDIDO is looked up within one company, under the same conditions as the search list.
const char* const kSqlPedido = R"sql(
SELECT /*PRG #4486*/ P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_ROMANEIO, P.DATA_EMISSAO
  FROM VORTA_VEN.PEDIDO P
 WHERE P.NUMERO_PEDIDO = :NUMERO_PEDIDO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND P.SITUACAO NOT IN ('F', 'C', 'R')
)sql";

// Returns cancelled weighings too, so that edtPesagemExit can tell a cancelled one from an unknown
// one and give each its own message.
const char* const kSqlPesagem = R"sql(
SELECT /*PRG #4486*/ P.PESO_LIQUIDO, P.PESO_BRUTO, P.PLACA, P.UF_PLACA, P.CANCELADO
  FROM VORTA_PEC.PESAGEM P
 WHERE P.ID_PESAGEM = :ID_PESAGEM
)sql";

// A program's code written into a search's text.
std::string Codigo(double codigo) { return NumeroSQL(codigo); }

// Fixes the last two arguments shared by all searches on this page. coluna is the position of the
// column whose value comes back: for the clients 2 is "Código", for the weighings 3 is "Pesagem".
Variant Pesquisa(const std::string& sql, int coluna, pgStyle estilo = pgWordSearch) {
  return PesquisaGlobal2(sql, coluna, estilo, 3, 1);
}

}  // namespace

// Common end of every search button: puts the choice in the note's field and runs the field's
// exit, so a picked code goes through the same checks and descriptions as a typed one.
void TF_Nota_Avulsa_Detalhe::Escolhe(TDBEdit* Edit, const char* Campo, const Variant& Escolha) {
  // A null choice means nothing was picked; the note is then neither put into edit nor changed.
  if (Escolha.IsNull()) return;
  // Comes before Edit, so the check is made while the note is still as it was.
  RecusaNaConsulta();
  TQuery* n = Nota();
  // Most exits return at once when the note is not being edited, so without this the description
  // of the chosen code would not be filled.
  if (!EmEdicao()) n->Edit();
  n->FieldByName(Campo)->SetValue(Escolha);
  // Setting the field by code does not move the focus, so the exit has to be called by hand. A
  // control with no handler is simply skipped.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// ---- searches ---------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::b_clienteClick(TObject*) {
  // The focus moves to the field before the search opens, which lets the exit of the control left
  // behind run first. The other buttons do the same.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  Escolhe(DBEdit1, "CODIGO_CLIENTE", Pesquisa(kSqlPesquisaCliente, 2));
}

void TF_Nota_Avulsa_Detalhe::b_categoriaClick(TObject*) {
  if (DBEdit17->CanFocus()) DBEdit17->SetFocus();
  // The company code is written into the text, as Pesquisa takes no parameters. Codigo formats it
  // from a number, so nothing typed as text enters the SQL.
  Escolhe(DBEdit17, "SEQUENCIAL_CATEGORIA_PEDIDO",
          Pesquisa(StringReplace(kSqlPesquisaCategoria, "@EMPRESA@",
                                 Codigo(Numero(Nota(), "CODIGO_EMPRESA")), true, false),
                   2));
}

// The search depends on the client: the entity is read first, and if the client is not found no
// dialog opens.
void TF_Nota_Avulsa_Detalhe::SpeedButton1Click(TObject*) {
  if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
  auto c =
      AbreQuery(kSqlCliente, {{"CODIGO_CLIENTE", Nota()->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (c->IsEmpty()) return;
  Escolhe(DBEdit13, "ID_PROPRIEDADE_RURAL",
          Pesquisa(StringReplace(kSqlPesquisaPropriedade, "@ENTIDADE@",
                                 Codigo(Numero(c.get(), "ID_ENTIDADE")), true, false),
                   1));
}

void TF_Nota_Avulsa_Detalhe::b_transportadoraClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  Escolhe(DBEdit11, "SEQUENCIAL_TRANSPORTADORA", Pesquisa(kSqlPesquisaTransportadora, 2));
}

void TF_Nota_Avulsa_Detalhe::b_condicaoClick(TObject*) {
  if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  Escolhe(DBEdit16, "CODIGO_CONDICAO_PAGAMENTO", Pesquisa(kSqlPesquisaCondicao, 2, pgSingle));
}

void TF_Nota_Avulsa_Detalhe::b_especieClick(TObject*) {
  if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
  Escolhe(DBEdit20, "ID_ESPECIE_COBRANCA", Pesquisa(kSqlPesquisaEspecie, 2));
}

void TF_Nota_Avulsa_Detalhe::b_moedaClick(TObject*) {
  if (DBEdit22->CanFocus()) DBEdit22->SetFocus();
  Escolhe(DBEdit22, "CODIGO_INDICE", Pesquisa(kSqlPesquisaMoeda, 2, pgSingle));
}

void TF_Nota_Avulsa_Detalhe::b_pedidoClick(TObject*) {
  if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
  // The clerk picks the order by its number, the second column; DBEditPedidoExit then finds the
  // internal keys behind it.
  Escolhe(DBEditPedido, "NUMERO_PEDIDO",
          Pesquisa(StringReplace(kSqlPesquisaPedido, "@EMPRESA@",
                                 Codigo(Numero(Nota(), "CODIGO_EMPRESA")), true, false),
                   2, pgSingle));
}

void TF_Nota_Avulsa_Detalhe::btnportoEmbarqueClick(TObject*) {
  if (DBEditporto->CanFocus()) DBEditporto->SetFocus();
  Escolhe(DBEditporto, "SEQUENCIAL_PORTO", Pesquisa(kSqlPesquisaPorto, 1));
}

void TF_Nota_Avulsa_Detalhe::btnPesagemClick(TObject*) {
  // Here the focus has a further use: entering the field makes edtPesagemEnter note the weighing
  // held before, which edtPesagemExit compares with the one chosen.
  if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
  Escolhe(edtPesagem, "ID_PESAGEM",
          Pesquisa(StringReplace(kSqlPesquisaPesagem, "@EMPRESA@",
                                 Codigo(Numero(Nota(), "CODIGO_EMPRESA")), true, false),
                   3, pgSingle));
}

void TF_Nota_Avulsa_Detalhe::B_pesqCodigoAtividadeClick(TObject*) {
  if (DBCodigoAtividade->CanFocus()) DBCodigoAtividade->SetFocus();
  // The activity code is itself the first column, unlike most searches here, where the name comes
  // first.
  Escolhe(DBCodigoAtividade, "CODIGO_ATIVIDADE_SERVICO",
          Pesquisa(kSqlPesquisaAtividade, 1, pgSingle));
}

// ---- exits ------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::DBEdit1Exit(TObject*) {
  // Outside edit there is nothing to fill in, and writing to the fields would fail, so the exit
  // does nothing. The other exits that test EmEdicao do so for the same reason.
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  // A property belongs to a client, so without a client its field and button are shut off. Abort
  // then stops the exit without a message.
  if (Vazio(n, "CODIGO_CLIENTE")) {
    DBEdit13->SetEnabled(false);
    SpeedButton1->SetEnabled(false);
    Abort();
  }
  auto c = AbreQuery(kSqlCliente, {{"CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  // Name and state are set to null when the code is unknown, so the previous client's data does
  // not stay beside the new code.
  n->FieldByName("RAZAO_SOCIAL_CLIENTE")
      ->SetValue(c->IsEmpty() ? Variant() : c->FieldByName("RAZAO_SOCIAL")->Value());
  n->FieldByName("ESTADO_CLIENTE")
      ->SetValue(c->IsEmpty() ? Variant() : c->FieldByName("UF")->Value());
  // Stays null for an unknown client; EntidadeAtiva is asked all the same, and any answer other
  // than 1 leads to the refusal.
  const Variant entidade = c->IsEmpty() ? Variant() : c->FieldByName("ID_ENTIDADE")->Value();
  if (EntidadeAtiva(entidade) != 1)
    Recusa(
        "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, DBEdit1);
  // True if the client's entity has at least one relationship of the given entity type. The count
  // query has one row in any case, so QTDE can be read directly.
  auto relacionado = [&](int tipo) {
    return ValorOuZero(
               AbreQuery(kSqlRelacionamentoEntidade,
                         {{"ID_ENTIDADE", entidade}, {"CODIGO_TIPO_ENTIDADE", Variant(tipo)}})
                   ->FieldByName("QTDE")
                   ->Value()) > 0;
  };
  auto propriedade = [&](bool habilita) {
    DBEdit13->SetEnabled(habilita);
    SpeedButton1->SetEnabled(habilita);
  };
  // METODO_A decides by relationship type 9 alone and returns before the company's line of
  // business is looked at.
  if (CalculoFaturamento() == "METODO_A") {
    propriedade(relacionado(9));
    return;
  }
  // For the other methods the line of business decides: FRIG and SOAP ask for a relationship of
  // type 5, AGRI opens the property to every client, and the rest hide it altogether.
  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(Numero(n, "CODIGO_EMPRESA")));
  if (ramo == "FRIG" || ramo == "SOAP") {
    propriedade(relacionado(5));
  } else if (ramo == "AGRI") {
    propriedade(true);
  } else {
    // Label, field, button and description go together, since any one of them left visible would
    // make no sense by itself. The initializer_list is spelled out because the pointers are of
    // different control types.
    for (TControl* c :
         std::initializer_list<TControl*>{lbPropriedade, DBEdit13, SpeedButton1, DBText13})
      c->SetVisible(false);
  }
}

// Shows the name of the property typed. One that does not belong to the note's client finds no
// row, and the description becomes null.
void TF_Nota_Avulsa_Detalhe::DBEdit13Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao() || Vazio(n, "CODIGO_CLIENTE")) return;
  auto p = AbreQuery(kSqlPropriedade,
                     {{"CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value()},
                      {"ID_PROPRIEDADE_RURAL", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
  n->FieldByName("DESCRICAO")
      ->SetValue(p->IsEmpty() ? Variant() : p->FieldByName("DESCRICAO")->Value());
}

// Shows the carrier's name, then checks that its entity is active. The name is written first, so
// it already matches the code when the refusal appears.
void TF_Nota_Avulsa_Detalhe::DBEdit11Exit(TObject*) {
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  auto t = AbreQuery(kSqlTransportadora, {{"SEQUENCIAL_TRANSPORTADORA",
                                           n->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()}});
  n->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetValue(t->IsEmpty() ? Variant() : t->FieldByName("RAZAO_SOCIAL")->Value());
  // The carrier is optional: an empty or zero code skips the check. A nonzero code with no row
  // passes a null entity to EntidadeAtiva and gets the same message as an inactive one unless the
  // answer is 1.
  if (Numero(n, "SEQUENCIAL_TRANSPORTADORA") != 0 &&
      EntidadeAtiva(t->IsEmpty() ? Variant() : t->FieldByName("ID_ENTIDADE")->Value()) != 1)
    Recusa(
        "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, DBEdit11);
}

void TF_Nota_Avulsa_Detalhe::DBEdit16Exit(TObject*) {
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  // The description is read again from the code at each exit, so the two stay together after the
  // code is changed or cleared.
  n->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                 "CODIGO_CONDICAO_PAGAMENTO",
                                 n->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value()));
}

void TF_Nota_Avulsa_Detalhe::DBEdit20Exit(TObject*) {
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  // Works as for the payment condition, with ID_ESPECIE_COBRANCA as the key.
  n->FieldByName("DESCRICAO_ESPECIE_COBRANCA")
      ->SetValue(BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA",
                                 n->FieldByName("ID_ESPECIE_COBRANCA")->Value()));
}

void TF_Nota_Avulsa_Detalhe::DBEdit22Exit(TObject*) {
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  // The currency is an entry of the INDICE table, found by CODIGO_INDICE.
  n->FieldByName("DESCRICAO_INDICE")
      ->SetValue(BuscaValorCampo("VORTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE",
                                 n->FieldByName("CODIGO_INDICE")->Value()));
}

void TF_Nota_Avulsa_Detalhe::DBEditPedidoExit(TObject*) {
  if (!EmEdicao()) return;
  TQuery* n = Nota();
  // The order is optional, so an empty number passes without a message.
  if (Vazio(n, "NUMERO_PEDIDO")) return;
  auto p = AbreQuery(kSqlPedido, {{"NUMERO_PEDIDO", Variant(Texto(n, "NUMERO_PEDIDO"))},
                                  {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  // An order of another company, one without a ROMANEIO or one in situation F, C or R also lands
  // here, as the query leaves them out. The method returns normally after moving the focus back;
  // no exception is raised.
  if (p->IsEmpty()) {
    MessageDlg("Pedido inexistente!", mtError, {mbOK});
    if (DBEditPedido->CanFocus()) DBEditPedido->SetFocus();
    return;
  }
  // These three come from the same row and belong together: the note keeps the order's internal
  // keys beside the number the clerk knows.
  n->FieldByName("EMISSAO_PEDIDO")->SetValue(p->FieldByName("DATA_EMISSAO")->Value());
  n->FieldByName("SEQUENCIAL_PEDIDO")->SetValue(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  n->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(p->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TF_Nota_Avulsa_Detalhe::DBEditportoExit(TObject*) {
  // Looks at the text in the control rather than the field; blanks alone count as empty.
  if (Trim(DBEditporto->Text()).empty() || !EmEdicao()) return;
  TQuery* n = Nota();
  n->FieldByName("DESC_PORTO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.PORTO", "DESCRICAO", "SEQUENCIAL_PORTO",
                                 n->FieldByName("SEQUENCIAL_PORTO")->Value()));
}

// Remembers the weighing held on entry, so the exit can tell a real change from merely passing
// through the field.
void TF_Nota_Avulsa_Detalhe::edtPesagemEnter(TObject*) {
  pesagemAnterior = Nota()->FieldByName("ID_PESAGEM")->Value();
}

void TF_Nota_Avulsa_Detalhe::edtPesagemExit(TObject*) {
  TQuery* n = Nota();
  const Variant pesagem = n->FieldByName("ID_PESAGEM")->Value();
  // Data is copied only for a changed weighing. If the field held 50 on entry and still holds 50,
  // the note's weights and plate stay as they are; if it now holds 51, they are read again.
  if (pesagem.IsNull() || edtPesagem->ReadOnly || !EmEdicao() || pesagem == pesagemAnterior) return;
  auto p = AbreQuery(kSqlPesagem, {{"ID_PESAGEM", pesagem}});
  if (p->IsEmpty()) {
    MessageDlg("Pesagem inválida ou não cadastrada no sistema!", mtError, {mbOK});
    if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
    return;
  }
  // A cancelled weighing is taken off the note together with the plate and its state, and the
  // focus returns to the field for another number.
  if (Numero(p.get(), "CANCELADO") == 1) {
    MessageDlg("ATENÇÃO! Pesagem Balanção informada foi Cancelada.", mtError, {mbOK});
    for (const char* campo : {"ID_PESAGEM", "PLACA_VEICULO", "UF_PLACA"})
      n->FieldByName(campo)->SetValue(Variant());
    if (edtPesagem->CanFocus()) edtPesagem->SetFocus();
    return;
  }
  // Reached with a weighing that exists and is not cancelled. The values are copied into the note,
  // so a later change to the weighing does not reach it by itself.
  n->FieldByName("PESO_LIQUIDO")->SetValue(p->FieldByName("PESO_LIQUIDO")->Value());
  n->FieldByName("PESO_BRUTO")->SetValue(p->FieldByName("PESO_BRUTO")->Value());
  n->FieldByName("PLACA_VEICULO")->SetValue(p->FieldByName("PLACA")->Value());
  n->FieldByName("UF_PLACA")->SetValue(p->FieldByName("UF_PLACA")->Value());
}

// Unlike the other exits, this one does not stop when the note is not in edit: it checks the code
// first and then opens the edit itself to store the description.
void TF_Nota_Avulsa_Detalhe::DBCodigoAtividadeExit(TObject*) {
  TQuery* n = Nota();
  const std::string codigo = Texto(n, "CODIGO_ATIVIDADE_SERVICO");
  if (codigo.empty()) return;
  const Variant descricao = BuscaValorCampo("VORTA_MAT.CODIGO_ATIVIDADE", "DESCRICAO",
                                            "CODIGO_ATIVIDADE", Variant(codigo));
  // A null description is read as an unknown code, so an activity registered without a description
  // is refused as well.
  if (descricao.IsNull()) Recusa("Código Atividade não cadastrado!", mtWarning, DBCodigoAtividade);
  if (!EmEdicao()) n->Edit();
  n->FieldByName("DESCRICAO_COD_ATIVIDADE")->SetValue(descricao);
}

}  // namespace vorta
