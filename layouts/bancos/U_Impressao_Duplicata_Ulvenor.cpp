/*
 * Prints the listed open titles on a positioned form, one print job per title. The special
 * condition is asked for first; then each title is combined with three lookups of its own: the
 * commercial agreement, the rural property and the observations. The whole page is composed
 * between Abrir and Setup, and the answer to Setup decides whether the title is marked and printed
 * or its job discarded. The condition and the amount's words are kept on the form, while the
 * form's title and observation queries are left holding this layout's statements.
 */
#include "layouts/bancos/U_Impressao_Duplicata_Ulvenor.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/DuplicataImpressa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The open titles listed under key 2 with their client, billing place,
// representative and bank, and the day the note left.
inline constexpr const char* kSqlTitulosUlvenor = R"sql(
select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,
       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,
       titulo.valor, titulo.desconto, titulo.data_desconto,
       ec.descricao descricao_especie_cobranca, cli.razao_social,
       cli.endereco || ' ' || cli.numero ENDERECO, cli.cep, cli.cgc, cli.tipo_pessoa,
       cli.inscricao_estadual,
       cli.endereco_cobranca || nvl2(cli.numero_cobranca, ' ' || cli.numero_cobranca, null) ||
       nvl2(cli.cep_cobranca, ' - CEP.' || cli.cep_cobranca, null) ||
       nvl2(cli.cidade_cobranca, ' - ' || cli.cidade_cobranca, null) ||
       nvl2(cli.uf_cobranca, '-' || cli.uf_cobranca, null) praca_pagamento,
       nvl(cli.bairro_cobranca, nvl(cli.bairro, ' - ')) bairro_cobranca,
       cli.cidade descricao, cli.uf,
       decode(rep.codigo_representante, null, null, rep.codigo_representante || ' - ' || rep.razao_social) representante,
       decode(banco.codigo_banco, null, null, banco.codigo_banco || ' - ' || banco.nome) banco,
       titulo.abatimento, to_char(ns.data_saida, 'DD') nota_dia_saida
  from VORTA_FIN.TITULO_RECEBER titulo, VORTA_FIN.CLIENTE cli, VORTA_FIN.REPRESENTANTE rep,
       VORTA_FIN.BANCO, VORTA_FIN.ESPECIE_COBRANCA ec, VORTA.CONFIG_VORTA c,
       VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER rt, VORTA_MAT.NOTA_SAIDA ns
 where cli.codigo_cliente = titulo.codigo_cliente
   and rep.codigo_representante (+) = titulo.codigo_representante
   and banco.codigo_banco (+) = titulo.codigo_banco
   and ec.id_especie_cobranca = titulo.id_especie_cobranca
   and rt.sequencial_titulo_receber (+) = titulo.sequencial_titulo_receber
   and ns.sequencial_nota_saida (+) = rt.sequencial_nota_saida
   and titulo.data_baixa is null
   and titulo.sequencial_titulo_receber in ( select numero from vorta.clausula_in where chave = 2 )
order by titulo.sequencial_titulo_receber
)sql";

inline constexpr const char* kSqlObservacoesTitulo = R"sql(
select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,
t.observacao2, t.observacao3, t.observacao4
 From Vorta_fin.titulo_receber_observacao t
 Where t.sequencial_titulo_receber =:sequencial_titulo_receber
)sql";

// A title of a point-of-sale sale to a rural property goes to the property.
inline constexpr const char* kSqlPropriedadeTitulo = R"sql(
select p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf, tr.sequencial_titulo_receber
  from VORTA_FIN.TITULO_RECEBER tr, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r,
       VORTA_FIN.VENDA_PDV v, VORTA_COOP.PROPRIEDADE_RURAL p
 where r.sequencial_titulo_receber = tr.sequencial_titulo_receber
   and r.Id_Venda_Pdv = v.Id_Venda_Pdv
   and v.Id_Propriedade_Rural = p.Id_Propriedade_Rural
   and tr.sequencial_titulo_receber = :p_sequencial_titulo_receber
)sql";

// An abatement by an instruction on a title whose order carries a
// contractual discount is a commercial agreement.
inline constexpr const char* kSqlAcordoComercial = R"sql(
SELECT 1 FROM VORTA_FIN.INSTRUCAO_TITULO i, VORTA_FIN.INSTRUCAO_COBRANCA ic
 WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca
   AND ic.campo_modificacao = 'A'
   AND EXISTS (SELECT 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_VEN.PEDIDO p,
                             VORTA_VEN.ITEM_PEDIDO ip
                WHERE r.sequencial_pedido = p.sequencial_pedido
                  AND ip.sequencial_pedido = p.sequencial_pedido
                  AND ip.desconto_contratual > 0
                  AND r.sequencial_titulo_receber = i.sequencial_titulo_receber)
   AND i.sequencial_titulo_receber = :sequencial_titulo_receber
)sql";

// Asks once for each form and keeps the answer there, a blank one included, so later runs reuse it
// without a question. An answer of "5,00%" becomes "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO
// MES"; a blank answer leaves the condition empty.
void PerguntaCondicao(TF_Nota_Faturada& f) {
  if (f.VerificouCondEspeciais) return;
  const std::string resposta = InputBox("Condições Especiais", "", "5,00%");
  f.CondEspeciais = Trim(resposta).empty()
                        ? ""
                        : StringReplace("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES", "%S",
                                        resposta, false, false);
  // Set last, so that an exception while asking leaves the question to be put again.
  f.VerificouCondEspeciais = true;
}

}  // namespace

void Impressao_Duplicata_Ulvenor(TF_Nota_Faturada** Tela) {
  TF_Nota_Faturada& f = **Tela;
  TRDprint& rd = *f.RDPrintDup;
  // Asked before any job is opened, so the dialog appears even when no title is then found.
  PerguntaCondicao(f);
  TQuery& q = ReabreCom(*f.Q_Impressao_Duplicata, kSqlTitulosUlvenor);
  TQuery& obs = *f.Q_Titulo_Observacao;
  // The observation and property statements are set once, ahead of the loop; inside it only their
  // parameter changes from title to title.
  obs.Close();
  obs.SQL.SetText(kSqlObservacoesTitulo);
  Owned<TQuery> propriedade = NovaQuery(kSqlPropriedadeTitulo);
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
  for (; !q.Eof(); q.Next()) {
    // Kept as a Variant because it goes unchanged into the parameters of the three lookups; the
    // mark alone needs it as a number.
    const Variant titulo = q.FieldByName("sequencial_titulo_receber")->Value();
    rd.Abrir();
    // The statement serves as a yes or no test: one row is enough for the text. It runs for each
    // title, though the text is printed only beside an abatement.
    const std::string acordo =
        AbreQuery(kSqlAcordoComercial, {{"sequencial_titulo_receber", titulo}})->IsEmpty()
            ? ""
            : "REF. ACORDO COMERCIAL";
    // The query still holds the previous title's property, so it is closed and opened again for
    // the new parameter.
    propriedade->Close();
    propriedade->ParamByName("p_sequencial_titulo_receber").SetValue(titulo);
    propriedade->Open();
    // The property's value wherever it has one, else the client's.
    auto local = [&](const char* daPropriedade, const char* doTitulo) {
      // The choice is made column by column: a property with an address but no CEP prints its own
      // address and the client's CEP. No property row at all gives the client's value everywhere.
      const std::string p =
          propriedade->IsEmpty() ? "" : propriedade->FieldByName(daPropriedade)->AsString();
      return !p.empty() ? p : t(doTitulo);
    };

    const TDateTime emissao = q.FieldByName("Data_Emissao")->AsDateTime();
    rd.Imp(7, 56, DataPorExtenso(emissao));
    rd.Imp(9, 7, UpperCase(NomeMes(DecodificaDataHora(emissao).Month)));
    rd.Imp(9, 22, IntToStr(DecodificaDataHora(emissao).Year));
    rd.ImpF(11, 29, t("numero_titulo"), {comp17});
    rd.Imp(11, 38, "R$");
    rd.Imp(11, 41, AlinhaDireita(FormatFloat(",0.00", v("valor")), 10));
    rd.ImpF(11, 53, t("numero_titulo"), {comp17});
    rd.ImpF(11, 62, VencimentoOuApresentacao(q), {comp12});
    // An abatement takes precedence: a title with both an abatement and a discount prints the
    // abatement alone, without the discount or its date.
    if (v("abatimento") > 0) {
      rd.ImpF(13, 36, "R$ " + t("abatimento") + " " + acordo, {comp17});
    } else if (v("desconto") > 0) {
      rd.Imp(13, 38, t("desconto"));
      rd.Imp(13, 60, t("data_desconto"));
    }
    rd.ImpF(14, 38, f.CondEspeciais, {comp17});
    // The column follows the text's length: the 50 characters of the condition with "5,00%" put
    // this blank at column 90, an empty condition at column 40.
    rd.Imp(14, 40 + Length(f.CondEspeciais), " ");
    rd.Imp(15, 39, t("razao_social"));
    rd.Imp(16, 39, local("ENDERECO", "ENDERECO"));
    rd.Imp(17, 39, local("CIDADE", "descricao"));
    rd.ImpF(17, 66, local("CEP", "cep"), {comp17});
    rd.ImpF(17, 77, local("UF", "uf") + " ", {comp17});
    // The statement joins address, number, CEP, city and UF into this one column, so it can
    // outgrow the line and is cut at 70 characters.
    rd.ImpF(18, 39, Copy(t("praca_pagamento"), 1, 70), {comp17});
    rd.ImpF(19, 39, Copy(t("bairro_cobranca"), 1, 50), {comp17});
    std::string documento = t("CGC");
    // Any type other than "J", an empty one included, is formatted as a CPF.
    rd.ImpF(20, 39, t("Tipo_Pessoa") != "J" ? FormataCPF(documento) : FormataCNPJ(documento),
            {comp17});
    rd.ImpF(20, 66, local("INSCRICAO_PRODUTOR", "inscricao_estadual"), {comp17});
    // Must come before the three lines below, which would otherwise print the words of the
    // previous title.
    ExtensoPreenchido(f, v("valor"));
    rd.Imp(22, 38, FaixaExtenso(f.texto1));
    rd.Imp(23, 38, FaixaExtenso(f.texto2));
    rd.Imp(24, 38, FaixaExtenso(f.texto3));
    // The day comes through outer joins, so it is empty for a title with no related note or a note
    // without an exit date; the position then stays blank.
    if (!Trim(t("nota_dia_saida")).empty()) rd.Imp(31, 29, t("nota_dia_saida"));
    rd.Imp(32, 29, t("descricao_especie_cobranca"));
    // The limit of 52 includes the 16 characters of the label, which leaves 36 for the
    // representative. Without a representative the label prints alone.
    rd.Imp(33, 29, Copy("REPRESENTANTE.: " + t("representante"), 1, 52));

    obs.Close();
    obs.ParamByName("sequencial_titulo_receber").SetValue(titulo);
    obs.Open();
    // Observations run down the left side from row 13, one row each. They share these rows with
    // the title's data, which starts at column 29 or later, while the value right-aligned in 10
    // characters from column 17 ends at column 26.
    int linha = 13;
    for (obs.First(); !obs.Eof(); obs.Next(), ++linha) {
      rd.Imp(linha, 2, obs.FieldByName("Observacao1")->AsString());
      rd.Imp(linha, 5, obs.FieldByName("observacao2")->AsString());
      rd.Imp(linha, 13, obs.FieldByName("observacao3")->AsString());
      rd.Imp(linha, 17,
             AlinhaDireita(FormatFloat("0.00", obs.FieldByName("observacao4")->AsFloat()), 10));
    }

    // A cancelled set-up abandons the title's job: neither printed nor marked.
    if (rd.Setup()) {
      // Titles are marked one at a time, with no transaction opened around the loop. The mark
      // precedes Fechar, so an error in it raises before the job is closed.
      MarcaDuplicataImpressa(titulo.AsFloat());
      rd.Fechar();
    } else {
      // Ends the job that Abrir began; the loop then goes on to the next title.
      rd.Descartar();
    }
  }
}

}  // namespace vorta
