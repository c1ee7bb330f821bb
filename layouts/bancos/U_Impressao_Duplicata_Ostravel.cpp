/*
 * Lists the notes' titles, or instalments worked out from the payment condition, and lays each one
 * out as a 36-line block of the text file. The statement replaces the text of the form's
 * Q_Impressao_Duplicata, and the shared ImprimeDuplicatasEmArquivo walks its rows, calling back
 * here for each block. Both halves of the union deliver the same columns, so the block needs no
 * test for which kind of row it is printing.
 */
#include "layouts/bancos/U_Impressao_Duplicata_Ostravel.h"

#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/DuplicataImpressa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/ImpressaoTexto.h"

namespace vorta {

namespace {

// The titles of collection species 'CA' of the notes, and for a note without
// titles one duplicata per instalment of its order's payment condition, each
// for the note's whole value.
inline constexpr const char* kSqlDuplicatasOstravel = R"sql(
select * from (
select 'titulo' tipo, tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,
       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,
       tit.desconto, tit.valor, to_char(tit.data_desconto, 'DD/MM/YYYY') data_desconto,
       nf.sequencial_nota_saida, nf.nota_saida, cli.razao_social,
       cli.endereco || ' ' || cli.numero endereco, cli.cep, cli.cgc, cli.inscricao_estadual,
       cid.descricao, cli.bairro, cli.uf
  from VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_FIN.TITULO_RECEBER tit,
       VORTA_MAT.NOTA_SAIDA nf, VORTA_FIN.CLIENTE cli, VORTA_FIN.CIDADE cid,
       VORTA_FIN.ESPECIE_COBRANCA e, VORTA.CONFIG_VORTA c
 where tit.sequencial_titulo_receber = r.sequencial_titulo_receber
   and nvl(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida
   and nvl(r.sequencial_pedido,0) = nvl(nf.sequencial_pedido,0)
   and e.id_especie_cobranca = tit.id_especie_cobranca
   and cli.codigo_cliente = nf.codigo_cliente
   and cid.codigo = cli.codigo_cidade
   and e.tipo = 'CA'
union all
select 'nota_fiscal' tipo, 0 sequencial_titulo_receber, nf.data_emissao,
       to_char(nf.nota_saida) numero_titulo, nf.data_emissao + pc.quantidade_dias data_vencimento,
       nf.desconto, nf.valor_total valor, null data_desconto,
       nf.sequencial_nota_saida, nf.nota_saida, cli.razao_social,
       cli.endereco || ' ' || cli.numero endereco, cli.cep, cli.cgc, cli.inscricao_estadual,
       cli.cidade descricao, cli.bairro, cli.uf
  from VORTA_MAT.NOTA_SAIDA nf, VORTA_FIN.CLIENTE cli, VORTA_VEN.PEDIDO p,
       VORTA_VEN.CONDICAO_PAGAMENTO cp, VORTA_VEN.PARCELA_CONDICAO pc
 where cli.codigo_cliente = nf.codigo_cliente
   and p.sequencial_pedido = nf.sequencial_pedido
   and cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
   and pc.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
   and not exists (select 1 from VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r
                    where r.sequencial_nota_saida = nf.sequencial_nota_saida
                      and nvl(r.sequencial_pedido,0) = nvl(nf.sequencial_pedido,0))
)
where sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0) 
order by nota_saida
)sql";

// The text left-aligned in a field of exactly Tamanho characters.
std::string RetSpace(const std::string& Rec, int Tamanho) {
  return Copy(Rec + Espacos(Tamanho - Length(Rec)), 1, Tamanho);
}

}  // namespace

void Impressao_Duplicata_Ostravel(TF_Nota_Faturada** Tela) {
  TF_Nota_Faturada& f = **Tela;
  // Opened before the file is created: a statement that fails raises here and leaves the previous
  // file as it was.
  TQuery& q = ReabreCom(*f.Q_Impressao_Duplicata, kSqlDuplicatasOstravel);
  ArquivoDuplicata arquivo(f, ImpressaoTexto::Caminho("C:\\Dup.txt"));
  // Reads whichever row q stands on when it is called, so the one lambda serves the whole run.
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  // Marca is false, so sequencial_titulo_receber is never read; the instalment rows carry 0 there
  // and have no title to mark. The return type is spelled out because a lambda cannot deduce one
  // from a braced list.
  ImprimeDuplicatasEmArquivo(f, arquivo, q, false, [&]() -> BlocoDuplicata {
    // Line numbers left out here come out as empty lines, which keeps the block at the length of
    // the form.
    return {
        {7, Espacos(98) + DataCurta(q, "data_emissao")},
        {11, LinhaTitulo(q, 35, 13)},
        {16, Espacos(39) + t("razao_social")},
        {17, Espacos(39) + RetSpace(TiraEspacos(t("endereco")), 66) + Espacos(10) + t("BAIRRO")},
        {18, Espacos(39) + RetSpace(TiraEspacos(t("descricao")), 62) + Espacos(3) + t("uf") +
                 Espacos(8) + t("cep")},
        {19, Espacos(39) + t("descricao") + " - " + t("uf")},
        {20, Espacos(39) + t("cgc") + Espacos(44) + t("inscricao_estadual")},
        {22, Espacos(39) + UpperCase(f.texto1)},
        {23, Espacos(39) + UpperCase(f.texto2)},
        {24, Espacos(39) + UpperCase(f.texto3)},
    };
  });
}

}  // namespace vorta
