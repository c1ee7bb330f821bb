/*
 * Answers business questions by binding values to fixed SQL statements, opening them and turning
 * the row into a flag, a number or a text. The largest routine computes an incoming item's tax: it
 * splits the note's discount and expenses, has the split corrected when asked, and only then
 * builds base and value. The boleto checks are stacked, from the note to each of its titles and
 * from the title to its account. Some checks show their own message boxes, so they belong in
 * interactive code. No results are kept between calls, so each call reads the database again.
 */
#include "frame/RotinasNegocio.h"

#include <regex>
#include <vector>

#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// What the note's other items already took of its discount and expenses.
constexpr const char* kSqlRateioOutrosItens = R"sql(
select nvl(sum(i.desconto_nota),0) desconto_nota,
       nvl(sum(i.despesas_acessorias),0) despesas_acessorias
  from vorta_mat.item_entrada i
 where i.sequencial_nota_entrada = :sequencial_nota_entrada
   and i.sequencial_item_entrada <> :sequencial_item_entrada
)sql";

// Only the first row is read. Items with the same valor_total have no second sort key, so either
// may come first.
constexpr const char* kSqlMaiorItemEntrada = R"sql(
select i.sequencial_item_entrada from vorta_mat.item_entrada i
 where i.sequencial_nota_entrada = :sequencial_nota_entrada
 order by valor_total desc
)sql";

constexpr const char* kSqlIndiceNotaEntrada = R"sql(
select codigo_indice from vorta_mat.nota_entrada
 where sequencial_nota_entrada = :sequencial_nota_entrada
)sql";

// The quoted alias stays in lower case in Oracle; the answer is read by position, not by name.
constexpr const char* kSqlCnpjValido = R"sql(
select /*PRG#4370*/ vorta_mat.cnpj(:cnpj) "valido" from dual
)sql";

constexpr const char* kSqlCategoriaAtiva = R"sql(
 Select Ativa from vorta_ven.categoria_pedido
  where sequencial_categoria_pedido = :sequencial_categoria_pedido
)sql";

// The natures' kinds go in at TIPOS_NATUREZA, as a list of literals the
// program checked.
constexpr const char* kSqlOperacaoSTDief = R"sql(
 SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) operacao_st_dief
   FROM vorta_mat.natureza_operacao o
  WHERE o.tipo_natureza in (TIPOS_NATUREZA)
    AND o.codigo_natureza_operacao = :p_codigo_natureza
)sql";

// The caller passes the account already resolved by kSqlContaDoTitulo, which may be the
// correspondent's or the bank's instead of the title's own.
constexpr const char* kSqlHomologacaoBoleto = R"sql(
select hb.versao_patch, nvl(hb.homologado,0)homologado, hb.chave_boleto
  from vorta_fin.homologacao_boleto hb
 where hb.id_especie_cobranca = :id_especie_cobranca
   and hb.sequencial_conta_corrente = :sequencial_conta_corrente
)sql";

// The title's charge kind and account (the correspondent's, its own or its
// bank's) with the account's number.
constexpr const char* kSqlContaDoTitulo = R"sql(
select tr.*, cc.numero_conta || '-' || cc.digito conta
  from (select tr.id_especie_cobranca,
               nvl(tr.seq_conta_correspondente,
                   nvl(tr.sequencial_conta_corrente, bc.sequencial_conta_corrente))
                 sequencial_conta_corrente
          from vorta_fin.titulo_receber tr, vorta_fin.banco bc
         where tr.codigo_banco = bc.codigo_banco
           and tr.sequencial_titulo_receber = :sequencial_titulo_receber) tr,
       vorta_fin.conta_corrente cc
 where cc.sequencial_conta_corrente = tr.sequencial_conta_corrente
)sql";

// The inner joins give no row for a title without an outgoing note or without an electronic note.
// PermiteImprimirBoleto takes that as nothing to wait for.
constexpr const char* kSqlNfeDoTitulo = R"sql(
select nf.situacao, nf.forma_emissao
  from vorta_fin.titulo_receber tr,
       vorta_fin.relacionamento_titulo_receber rt,
       vorta_mat.nota_saida ns,
       vorta_nfe.nota_fiscal nf
 where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber
   and ns.sequencial_nota_saida = rt.sequencial_nota_saida
   and nf.id_nota_fiscal = ns.id_nota_fiscal
   and tr.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// One title of the note per charge kind and account.
constexpr const char* kSqlTitulosDaNota = R"sql(
select /*PRG# 4405*/ min(tr.sequencial_titulo_receber) titulo
  from vorta_fin.titulo_receber tr, vorta_fin.relacionamento_titulo_receber rt
 where rt.sequencial_titulo_receber = tr.sequencial_titulo_receber
   and rt.sequencial_nota_saida = :sequencial_nota_saida
 group by tr.id_especie_cobranca,
       nvl(tr.seq_conta_correspondente, tr.sequencial_conta_corrente)
 order by 1
)sql";

// Has no date limit, so that an unknown weighing can be told apart from one that is merely too
// old.
constexpr const char* kSqlPesagemExiste = R"sql(
SELECT 1 FROM VORTA_PEC.PESAGEM P WHERE P.ID_PESAGEM = :ID_PESAGEM
)sql";

// A weighing of the last three days with its category and company settings;
// one made earlier today is in time (the window closes at the day's end).
constexpr const char* kSqlPesagemRecente = R"sql(
SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO,
       C.CONFERE_FATURAMENTO, P.PESO_BRUTO,
       PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO
  FROM VORTA_PEC.PESAGEM P, VORTA_PEC.CATEGORIA_PESAGEM C,
       VORTA_VEN.PARAMETROS PR
 WHERE C.ID_CATEGORIA_PESAGEM (+) = P.ID_CATEGORIA_PESAGEM
   AND PR.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA
   AND P.ID_PESAGEM = :ID_PESAGEM
   AND P.DATA_CRIACAO >= trunc(SYSDATE) - 3
   AND P.DATA_CRIACAO < trunc(SYSDATE) + 1
)sql";

// Another romaneio, outside this one's group, that took the weighing.
constexpr const char* kSqlPesagemEmOutroRomaneio = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
 WHERE R.ID_PESAGEM = :ID_PESAGEM
   AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO
   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, 0) <> :SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO <> NVL((SELECT M.SEQUENCIAL_ROMANEIO_MESTRE
         FROM VORTA_VEN.ROMANEIO M
        WHERE M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), 0)
 ORDER BY R.SEQUENCIAL_ROMANEIO
)sql";

// User is the Oracle session's user, so the right follows the database login. A null right counts
// as granted through nvl, while a login with no employee row gives no row and is refused.
constexpr const char* kSqlPermissaoCTe = R"sql(
Select nvl(cte_permitir_faturar,1) cte_permitir_faturar
  from vorta_rh.funcionario
 where username = TRIM(User)
)sql";

constexpr const char* kSqlEntidadeAtiva = R"sql(
 select ativa from vorta_ven.entidade where id_entidade = :id_entidade
)sql";

constexpr const char* kSqlLiberacaoVencimento = R"sql(
select vorta_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,
         :codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento
       )liberacao
  from vorta.dual
)sql";

// The formatting function is evaluated for rows of config_vorta, so an empty table means no number
// at all.
constexpr const char* kSqlNumeroTituloReceber = R"sql(
select vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(
         :p_codigo_empresa, :p_numero_titulo, :p_parcela, :p_separador,
         :p_formato) retorno
  from vorta.config_vorta
)sql";

// Rounds to cents with halves to the even neighbour: 0.125 gives 0.12 and 0.375 gives 0.38.
double CentavosNegocio(double valor) { return RoundHalfEven(valor, 2); }

}  // namespace

// Compares the note's amounts with the stored shares of the other items plus this item's shares.
// The other items must be stored first, since whatever they lack goes to this one when it is the
// largest. Example: a discount of 10.00 over three equal items gives 3.33 each; with 6.66 stored
// the difference is 0.01, and the largest item ends with 3.34.
void AjustaRateioItemEntrada(double& RateioDesconto, double& RateioAcessorias, double ValorItem,
                             double DescontoNota, double AcessoriasNota, double SequencialItem,
                             double SequencialNota) {
  (void)ValorItem;
  if (!(DescontoNota > 0 || AcessoriasNota > 0)) return;
  auto outros = NovaQuery(kSqlRateioOutrosItens);
  outros->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
  outros->ParamByName("sequencial_item_entrada").SetAsFloat(SequencialItem);
  outros->Open();
  if (outros->IsEmpty()) return;
  // The sums come back as 0 when the note has no other items, so a single item is brought up to
  // the note's full amount.
  const double diferencaDesconto =
      DescontoNota - (outros->FieldByName("desconto_nota")->AsFloat() + RateioDesconto);
  const double diferencaAcessorias =
      AcessoriasNota - (outros->FieldByName("despesas_acessorias")->AsFloat() + RateioAcessorias);
  // Rounding first keeps the noise of float subtraction from counting as a lost cent.
  if (CentavosNegocio(diferencaDesconto) == 0 && CentavosNegocio(diferencaAcessorias) == 0) return;
  auto maior = NovaQuery(kSqlMaiorItemEntrada);
  maior->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
  maior->Open();
  // The largest item is looked up among stored rows, so an item not yet saved does not receive the
  // difference here. The others leave with their shares unchanged, which keeps the difference from
  // being handed out more than once.
  if (maior->IsEmpty() || maior->Fields(0)->AsFloat() != SequencialItem) return;
  RateioDesconto = CentavosNegocio(RateioDesconto + diferencaDesconto);
  RateioAcessorias = CentavosNegocio(RateioAcessorias + diferencaAcessorias);
}

// Works in a fixed order: shares, sum, base, value. After the shares there are three ways out.
// With TipoTributacao other than 1 and no special situation, rate and reduction become 0. With a
// special situation, the value comes from the base and rate passed in. With TipoTributacao 1, the
// base may be rebuilt from the price and the value follows from it. Base carries data both ways: a
// nonzero one is kept unless AtualizaBase is 1.
void CalculaICMSItemEntrada(double& Aliquota, double& Reducao, double& Base, double Diferimento,
                            int SituacaoEspecial, int IgnoraDesconto, double SequencialItem,
                            double SequencialNota, int CalculaValor, int AtualizaBase,
                            double& ValorICMS, double& RateioAcessorias, double& RateioDesconto,
                            int AjustaRateio, int TipoTributacao, double IPINaBase, double Frete,
                            double AcessoriasNota, double TotalNota, double ValorItem,
                            double DescontoNota) {
  RateioDesconto = 0;
  RateioAcessorias = 0;
  // The item's part of the note in percent, 0 for a zero total so that nothing is divided by it.
  // An item of 250 in a note of 1000 gets 25, and so 7.50 of a discount of 30.
  const double participacao = TotalNota != 0 ? ValorItem * 100 / TotalNota : 0;
  if (DescontoNota > 0) RateioDesconto = CentavosNegocio(participacao * DescontoNota / 100);
  if (AcessoriasNota > 0) RateioAcessorias = CentavosNegocio(AcessoriasNota * participacao / 100);
  // Must come before the sum below, which already includes the accessory share; a later correction
  // would leave the base without the moved cents.
  if (AjustaRateio == 1)
    AjustaRateioItemEntrada(RateioDesconto, RateioAcessorias, ValorItem, DescontoNota,
                            AcessoriasNota, SequencialItem, SequencialNota);

  const double soma = ValorItem + IPINaBase + RateioAcessorias + Frete;
  // Only the amount taken from the base is dropped here; RateioDesconto itself still goes back to
  // the caller.
  const double desconto = IgnoraDesconto == 1 ? 0 : RateioDesconto;

  if (TipoTributacao != 1 && SituacaoEspecial == 0) {
    Aliquota = 0;
    Reducao = 0;
    // Even untaxed items get a base, from the full sum less the discount and without any
    // reduction.
    if (Base == 0 || AtualizaBase == 1) Base = CentavosNegocio(soma - desconto);
    // When no value is asked for, ValorICMS keeps what the caller passed in.
    if (CalculaValor == 1) ValorICMS = 0;
    return;
  }
  if (TipoTributacao != 1) {
    // The tax is rounded to cents before the deferral is taken off, and the product is not rounded
    // again: 10.01 with 50 deferred gives 5.005.
    ValorICMS = CentavosNegocio(Base * Aliquota / 100) * (1 - Diferimento / 100);
    return;
  }
  // An item without a positive price cannot supply a base, so the base received stays even when an
  // update is asked for. The flag is kept because the inside-the-price calculation below must know
  // where the base came from.
  const bool baseDoPreco = (Base == 0 || AtualizaBase == 1) && ValorItem > 0;
  if (baseDoPreco) {
    if (IgnoraDesconto == 1) {
      // The discount stays in the base here: a sum of 1000 with a reduction of 20 gives 200 off
      // and a base of 800.
      const double reducao = CentavosNegocio(soma * Reducao / 100);
      Base = CentavosNegocio(soma - reducao);
    } else {
      // The discount leaves before the reduction is applied. With a sum of 1000, a discount of 100
      // and a reduction of 20, the reduction is 180 and the base 720.
      const double reducao = CentavosNegocio(Reducao * (soma - RateioDesconto) / 100);
      Base = CentavosNegocio(soma - RateioDesconto - reducao);
    }
  }
  if (CalculaValor != 1) return;
  const Variant pais = ValorConfiguracao("codigo_pais_empresa");
  // A missing country setting follows the ordinary rule, where the tax is a plain percentage of
  // the base: 720 at 18 gives 129.60.
  if (pais.IsNull() || pais.AsFloat() != 5860) {
    ValorICMS = CentavosNegocio(Base * Aliquota / 100);
  } else {
    // There the tax is inside the price: it is taken out of the base, in
    // whole units when the note is in the national currency.
    auto nota = NovaQuery(kSqlIndiceNotaEntrada);
    nota->ParamByName("sequencial_nota_entrada").SetAsFloat(SequencialNota);
    nota->Open();
    const Variant moeda = ValorConfiguracao("moeda_nacional");
    // If the note, its index or the currency setting is missing, the currencies cannot be matched
    // and two decimals are used.
    const bool inteiro = !nota->IsEmpty() && !nota->Fields(0)->IsNull() && !moeda.IsNull() &&
                         nota->Fields(0)->AsFloat() == moeda.AsFloat();
    const int casas = inteiro ? 0 : 2;
    // The base is rounded before the tax is worked out, so that tax and net base add up to the
    // rounded gross amount.
    Base = RoundHalfEven(Base, casas);
    if (baseDoPreco) {
      // Dividing by (rate + 100) / rate extracts the tax from a gross amount: at 10 the divisor is
      // 11, so 110000 holds 10000 of tax and leaves a base of 100000. A zero rate is handled apart
      // because it would divide by zero.
      ValorICMS = Aliquota == 0 ? 0 : RoundHalfEven(Base / ((Aliquota + 100) / Aliquota), casas);
      Base = Base - ValorICMS;
    } else {
      // A base carried over was stored net of its tax already: taking the
      // tax out again would shrink it at every recomputation.
      ValorICMS = RoundHalfEven(Base * Aliquota / 100, casas);
    }
  }
  // Applies to both country rules, and after rounding, so a deferred value can carry more decimals
  // than casas.
  ValorICMS = ValorICMS * (1 - Diferimento / 100);
}

bool CNPJValido(const std::string& CNPJ) {
  auto q = NovaQuery(kSqlCnpjValido);
  q->ParamByName("cnpj").SetAsString(CNPJ);
  q->Open();
  // The text of nines is compared with its punctuation; written without it, the database
  // function's answer alone decides.
  return q->Fields(0)->AsString() != "N" && CNPJ != "99.999.999/9999-99";
}

bool ValidaCategoriaPedido(int Categoria) {
  // Leaves before the query, since 0 would otherwise be looked up and reported as not registered.
  if (Categoria == 0) return true;
  auto q = NovaQuery(kSqlCategoriaAtiva);
  q->ParamByName("sequencial_categoria_pedido").SetAsInteger(Categoria);
  q->Open();
  if (q->IsEmpty()) {
    Application().MessageBox("Categoria não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
    return false;
  }
  if (q->FieldByName("Ativa")->AsInteger() == 0) {
    Application().MessageBox("Atenção! Esta categoria está desativada!", "Atenção",
                             MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

void HabilitaDiferimento(const std::string& Situacao, TDBEdit* Edit, int Permite) {
  // With -1 and an empty situation there is nothing to look up; Permite stays -1 and the edit ends
  // up disabled.
  if (Permite == -1 && !Situacao.empty()) {
    const Variant diferimento = BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA", "DIFERIMENTO",
                                                "CODIGO_SITUACAO_TRIBUTARIA", Variant(Situacao));
    Permite = diferimento.AsInteger();
  }
  // Only exactly 1 enables the edit; any other value from the caller or the table disables it.
  if (Permite == 1) {
    Edit->SetEnabled(true);
    Edit->Color = clWhite;
  } else {
    Edit->SetEnabled(false);
    // Clears a deferral entered earlier, which would otherwise remain in the record behind a
    // disabled edit. An edit without a field has nothing to clear.
    if (Edit->Field()) Edit->Field()->SetAsFloat(0);
    Edit->Color = clMenu;
  }
}

Variant BuscaOperacaoSTDief(const std::string& Tipos, double ValorImposto,
                            const Variant& Natureza) {
  // The list goes into the statement's text, so it must be a list of plain
  // literals and nothing else.
  static const std::regex literais(
      R"(^\s*('[A-Za-z0-9 ]*'|[0-9]+)(\s*,\s*('[A-Za-z0-9 ]*'|[0-9]+))*\s*$)");
  // The whole text must match: "'S', 2" passes, while an empty list, a trailing comma or a quote
  // inside a literal throws before any SQL is built.
  if (!std::regex_match(Tipos, literais))
    throw Exception("Lista de tipos de natureza inválida: " + Tipos);
  // A bound parameter holds one value, not a list, so the types have to be placed in the text; the
  // other two values are bound.
  const std::string sql = StringReplace(kSqlOperacaoSTDief, "TIPOS_NATUREZA", Tipos, true, false);
  auto q = NovaQuery(sql.c_str());
  q->ParamByName("p_valorImposto").SetAsFloat(ValorImposto);
  q->ParamByName("p_codigo_natureza").SetValue(Natureza);
  q->Open();
  // A null result means that no nature matched both the code and the types, or that the column
  // chosen by decode is itself null.
  return q->IsEmpty() ? Variant() : q->FieldByName("operacao_st_dief")->Value();
}

bool VerificaHomologacaoBoleto(const std::string& Conta, bool Avisa, const Variant& TipoCobranca,
                               const Variant& ContaCorrente) {
  auto q = NovaQuery(kSqlHomologacaoBoleto);
  q->ParamByName("id_especie_cobranca").SetValue(TipoCobranca);
  q->ParamByName("sequencial_conta_corrente").SetValue(ContaCorrente);
  q->Open();
  if (!q->IsEmpty()) return true;
  if (Avisa) {
    // No version source is kept here, so the version clause stays empty.
    const std::string versao;
    // The format pads the kind to five digits, so 7 is shown as 00007.
    const double tipo = TipoCobranca.AsFloat();
    Application().MessageBox("ATENÇÃO: Não está homologada a impressão de boleto para a conta " +
                                 Conta + ", espécie de cobrança " + FormatFloat("00000", tipo) +
                                 " " + versao +
                                 " e não será possível a emissão do boleto, por favor, contacte o "
                                 "administrador do sistema!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  }
  return false;
}

// Resolves the title's account, checks that account's homologation and only then looks at the
// note. The first failure ends the check, so one title shows at most one warning.
bool PermiteImprimirBoleto(const std::string& Modo, const Variant& Titulo) {
  (void)Modo;
  auto titulo = NovaQuery(kSqlContaDoTitulo);
  titulo->ParamByName("sequencial_titulo_receber").SetValue(Titulo);
  titulo->Open();
  // A title whose bank or account finds no match in the joins is refused without a message.
  if (titulo->IsEmpty()) return false;
  if (!VerificaHomologacaoBoleto(titulo->FieldByName("conta")->AsString(), true,
                                 titulo->FieldByName("id_especie_cobranca")->Value(),
                                 titulo->FieldByName("sequencial_conta_corrente")->Value()))
    return false;
  auto nota = NovaQuery(kSqlNfeDoTitulo);
  nota->ParamByName("sequencial_titulo_receber").SetValue(Titulo);
  nota->Open();
  // Printing is held back only for a linked note with forma_emissao 1 whose situacao is not "A".
  if (nota->IsEmpty() || nota->FieldByName("situacao")->AsString() == "A" ||
      nota->FieldByName("forma_emissao")->AsInteger() != 1)
    return true;
  Application().MessageBox("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !",
                           ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  return false;
}

bool PermiteImprimirBoletosNota(const Variant& Nota) {
  auto q = NovaQuery(kSqlTitulosDaNota);
  q->ParamByName("sequencial_nota_saida").SetValue(Nota);
  q->Open();
  bool permite = true;
  // The loop goes on after a refusal so that each failing title shows its own warning. A note
  // without titles passes.
  for (; !q->Eof(); q->Next())
    if (!PermiteImprimirBoleto("V", q->FieldByName("titulo")->Value())) permite = false;
  return permite;
}

// Returns at once for a weighing that is unknown, too old or taken by another romaneio; the
// remaining problems are gathered into one text, so the user can see several together.
std::string ValidaPesagemRomaneio(const Variant& Romaneio, const Variant& Pesagem) {
  const std::string quebra = "\r\n";
  auto existe = NovaQuery(kSqlPesagemExiste);
  existe->ParamByName("ID_PESAGEM").SetValue(Pesagem);
  existe->Open();
  if (existe->IsEmpty()) return "A Pesagem informada não está cadastrada!" + quebra;

  auto q = NovaQuery(kSqlPesagemRecente);
  // The window counts calendar days: on the 10th, at any hour, it takes weighings created from the
  // 7th at midnight on. The outer joins keep the weighing when its category or company settings
  // are missing, with those columns null.
  q->ParamByName("ID_PESAGEM").SetValue(Pesagem);
  q->Open();
  if (q->IsEmpty())
    return "A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
           "nova pesagem!" +
           quebra;

  std::string mensagem;
  if (q->FieldByName("CANCELADO")->AsInteger() == 1)
    mensagem += "Esta Pesagem está cancelada!" + quebra;
  // A nonzero setting lets several romaneios share one weighing, so the search for another is
  // skipped.
  if (q->FieldByName("PERMITE_PESAGEM_MULT_ROMANEIO")->AsInteger() == 0) {
    auto outro = NovaQuery(kSqlPesagemEmOutroRomaneio);
    outro->ParamByName("ID_PESAGEM").SetValue(Pesagem);
    outro->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio);
    outro->Open();
    // A cancellation already noted goes in front of this message, but the tare and category checks
    // are not reached.
    if (!outro->IsEmpty())
      return mensagem + "A Pesagem informada já está relacionada ao Romaneio: " +
             outro->Fields(0)->AsString() + ". Verifique!" + quebra;
  }
  if (q->FieldByName("TARA")->AsFloat() == 0)
    mensagem += "Esta Pesagem não possui a tara informada!" + quebra;
  // Either setting on its own is enough to accept the category; the message needs both to be 0.
  if (q->FieldByName("CONFERE_FATURAMENTO")->AsInteger() == 0 &&
      q->FieldByName("DESABILITAR_PESAGEM_BALANCAO")->AsInteger() == 0)
    mensagem +=
        "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
        "Expedição! Verifique!";
  return mensagem;
}

void VerificaPermissaoCTe() {
  auto q = NovaQuery(kSqlPermissaoCTe);
  q->Open();
  if (q->IsEmpty() || q->FieldByName("cte_permitir_faturar")->AsInteger() == 0) {
    MessageDlg(
        "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário "
        "aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!",
        mtWarning, {mbOK});
    // Control does not return to the caller, so the check belongs before the work it protects.
    Abort();
  }
}

int EntidadeAtiva(const Variant& Entidade) {
  auto q = NovaQuery(kSqlEntidadeAtiva);
  q->ParamByName("id_entidade").SetValue(Entidade);
  q->Open();
  // A caller cannot tell an unknown entity from an inactive one by this result.
  return q->IsEmpty() ? 0 : q->FieldByName("ativa")->AsInteger();
}

// Takes two lookups, from client to state and from state to region. The state is trimmed first, so
// one made of spaces counts as missing and the second lookup is skipped.
std::string RegiaoUFCliente(const Variant& Cliente) {
  const std::string uf =
      Trim(BuscaValorCampo("VORTA_FIN.CLIENTE", "UF", "CODIGO_CLIENTE", Cliente).AsString());
  if (uf.empty()) return "";
  return BuscaValorCampo("VORTA_MAT.ESTADO", "CODIGO_REGIAO_UF", "UF", Variant(uf)).AsString();
}

// The rule lives in the database package; this routine passes the five values on and returns the
// number it answers.
int VerificaLiberacaoVencimento(const std::string& Titulo, const std::string& Usuario,
                                TDateTime Vencimento, const Variant& Fornecedor,
                                const Variant& Empresa) {
  auto q = NovaQuery(kSqlLiberacaoVencimento);
  q->ParamByName("codigo_empresa").SetValue(Empresa);
  q->ParamByName("codigo_fornecedor").SetValue(Fornecedor);
  q->ParamByName("numero_titulo").SetAsString(Titulo);
  q->ParamByName("usuario_liberado").SetAsString(Usuario);
  q->ParamByName("data_vencimento").SetAsDateTime(Vencimento);
  q->Open();
  return q->FieldByName("liberacao")->AsInteger();
}

std::string FormataNumeroTituloReceber(const std::string& Titulo, const std::string& Separador,
                                       const std::string& Formato, const Variant& Parcela,
                                       const Variant& Empresa) {
  auto q = NovaQuery(kSqlNumeroTituloReceber);
  q->ParamByName("p_codigo_empresa").SetValue(Empresa);
  q->ParamByName("p_numero_titulo").SetAsString(Titulo);
  q->ParamByName("p_parcela").SetValue(Parcela);
  q->ParamByName("p_separador").SetAsString(Separador);
  q->ParamByName("p_formato").SetAsString(Formato);
  q->Open();
  return q->IsEmpty() ? std::string() : q->FieldByName("retorno")->AsString();
}

}  // namespace vorta
