#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"

#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using JsonReclassificacao = nlohmann::ordered_json;

constexpr const char* kApi = "CorvellaWebhooks";
constexpr const char* kRecurso = "Reclassificacao";

// Orders of the romaneio with lots of another product than the item's.
const char* const kSqlPossuiReclassificacao = R"sql(
select 1 from vorta_ven.pedido pd
 where exists (select 1
                 from vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
                      vorta_ven.produto pr, vorta_ven.produto pr2,
                      vorta_ven.item_pedido_lote ipl, vorta_mat.material mt,
                      vorta_fis.tipo_item_efd tie
                where ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
                  and pr.sequencial_produto = cc.sequencial_produto
                  and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  and ipl.sequencial_produto = pr2.sequencial_produto
                  and mt.codigo_material = pr.codigo_material
                  and mt.id_tipo_item_efd = tie.id_tipo_item_efd
                  and ip.sequencial_pedido = pd.sequencial_pedido)
   and pd.sequencial_romaneio = :sequencial_romaneio
)sql";

// The header of each kind of document, one branch per kind.
const char* const kSqlTReclassificacao = R"sql(
select tp.codigo_empresa, tp.data_criacao data, 'OP' || tp.id_tabela_pcp documento
  from vorta_pcp.tabela_pcp tp
 where :tipo = 'OP'
   and tp.id_tabela_pcp = :id_reclassificacao
   and tp.operacao = 'C'
   and exists (select 1
                 from vorta_pcp.ordem_producao op, vorta_ven.produto pr, vorta_mat.material mt,
                      vorta_fis.tipo_item_efd tie
                where op.id_tabela_pcp = tp.id_tabela_pcp
                  and pr.sequencial_produto = op.sequencial_produto
                  and mt.codigo_material = pr.codigo_material
                  and tie.id_tipo_item_efd = mt.id_tipo_item_efd)
   and exists (select 1
                 from vorta_pcp.item_tabela_pcp it, vorta_pcp.lote_entrada le
                where it.id_tabela_pcp = tp.id_tabela_pcp
                  and le.id_item_tabela_pcp = it.id_item_tabela_pcp)
union all
select ne.codigo_empresa, ne.data_entrada data, 'NE' || ne.sequencial_nota_entrada documento
  from vorta_mat.nota_entrada ne, vorta_mat.fornecedor fo
 where :tipo = 'NF'
   and ne.sequencial_nota_entrada = :id_reclassificacao
   and fo.codigo_fornecedor = ne.codigo_fornecedor
   and exists (select 1
                 from vorta_ven.recepcao_produto rp, vorta_ven.item_recepcao_produto irp,
                      vorta_ven.produto pr
                where rp.numero_nota_entrada = ne.nota_entrada
                  and nvl(rp.serie, ' ') = nvl(ne.serie, ' ')
                  and rp.id_entidade = fo.id_entidade
                  and irp.id_recepcao_produto = rp.id_recepcao_produto
                  and pr.sequencial_produto = irp.sequencial_produto
                  and (exists (select 1
                                 from vorta_ven.composicao c, vorta_ven.produto pai,
                                      vorta_mat.item_entrada ie
                                where c.sequencial_produto_filho = pr.sequencial_produto
                                  and pai.sequencial_produto = c.sequencial_produto
                                  and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                  and ie.codigo_material = pai.codigo_material)
                       or exists (select 1 from vorta_mat.item_entrada ie
                                   where ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                     and ie.codigo_material = pr.codigo_material)))
union all
select pd.codigo_empresa, pd.data_emissao data, 'ROM' || pd.sequencial_romaneio documento
  from vorta_ven.pedido pd
 where :tipo = 'FAT'
   and pd.sequencial_romaneio = :id_reclassificacao
   and exists (select 1
                 from vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
                      vorta_ven.produto pr, vorta_ven.produto pr2, vorta_ven.item_pedido_lote ipl,
                      vorta_mat.material mt, vorta_fis.tipo_item_efd tie
                where ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
                  and pr.sequencial_produto = cc.sequencial_produto
                  and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  and ipl.sequencial_produto = pr2.sequencial_produto
                  and mt.codigo_material = pr.codigo_material
                  and mt.id_tipo_item_efd = tie.id_tipo_item_efd
                  and ip.sequencial_pedido = pd.sequencial_pedido)
union all
select tp.codigo_empresa, tp.data_criacao data, 'EP' || tp.id_tabela_pcp documento
  from vorta_pcp.tabela_pcp tp
 where :tipo = 'EP'
   and tp.id_tabela_pcp = :id_reclassificacao
   and exists (select 1
                 from vorta_pcp.ordem_producao op, vorta_pec.pesagem_desossa pds
                where op.id_tabela_pcp = tp.id_tabela_pcp
                  and pds.id_ordem_producao = op.id_ordem_producao
                  and exists (select 1 from vorta_ven.composicao c
                               where c.sequencial_produto = op.sequencial_produto))
 order by 2, 3
)sql";

// What left under one product and entered under another, one branch per
// kind; a row whose origin and destination are the same product is no
// reclassification. The branches of one union share the codes' type: the
// incoming note's and the deboning's materials travel as numbers too.
const char* const kSqlTItemReclassificacao = R"sql(
select pop.codigo_produto codigo_produto_origem, le.codigo_almoxarifado codigo_almoxarifado_origem,
       ' ' id_endereco_origem, pit.codigo_produto codigo_produto_destino,
       le.codigo_almoxarifado codigo_almoxarifado_destino, ' ' id_endereco_destino,
       count(*) quantidade, sum(le.peso) peso
  from vorta_pcp.ordem_producao op, vorta_ven.produto pop, vorta_pcp.item_tabela_pcp it,
       vorta_ven.produto pit, vorta_pcp.lote_entrada le
 where :tipo = 'OP'
   and op.id_tabela_pcp = :id_reclassificacao
   and pop.sequencial_produto = op.sequencial_produto
   and it.id_tabela_pcp = op.id_tabela_pcp
   and pit.sequencial_produto = it.sequencial_produto
   and le.id_item_tabela_pcp = it.id_item_tabela_pcp
   and pop.codigo_produto <> pit.codigo_produto
 group by pop.codigo_produto, pit.codigo_produto, le.codigo_almoxarifado
union all
select nvl((select max(pai.codigo_material)
                      from vorta_ven.composicao c, vorta_ven.produto pai, vorta_mat.item_entrada ie
                     where c.sequencial_produto_filho = pr.sequencial_produto
                       and pai.sequencial_produto = c.sequencial_produto
                       and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                       and ie.codigo_material = pai.codigo_material),
           pr.codigo_material) codigo_produto_origem,
       irp.codigo_almoxarifado codigo_almoxarifado_origem, ' ' id_endereco_origem,
       pr.codigo_material codigo_produto_destino,
       irp.codigo_almoxarifado codigo_almoxarifado_destino, ' ' id_endereco_destino,
       sum(case when pr.romaneio_composicao = 1
                then (select sum(c.quantidade) from vorta_ven.composicao c
                       where c.sequencial_produto = pr.sequencial_produto)
                when nvl(pr.apuracao_quantidade_expedida, 0) = 0 then 1
                when nvl(irp.quantidade, 0) = 0 then 1
                else irp.quantidade end) quantidade,
       sum(irp.peso) peso
  from vorta_mat.nota_entrada ne, vorta_mat.fornecedor fo, vorta_ven.recepcao_produto rp,
       vorta_ven.item_recepcao_produto irp, vorta_ven.produto pr
 where :tipo = 'NF'
   and ne.sequencial_nota_entrada = :id_reclassificacao
   and fo.codigo_fornecedor = ne.codigo_fornecedor
   and rp.numero_nota_entrada = ne.nota_entrada
   and nvl(rp.serie, ' ') = nvl(ne.serie, ' ')
   and rp.id_entidade = fo.id_entidade
   and irp.id_recepcao_produto = rp.id_recepcao_produto
   and pr.sequencial_produto = irp.sequencial_produto
   and (exists (select 1
                  from vorta_ven.composicao c, vorta_ven.produto pai, vorta_mat.item_entrada ie
                 where c.sequencial_produto_filho = pr.sequencial_produto
                   and pai.sequencial_produto = c.sequencial_produto
                   and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                   and ie.codigo_material = pai.codigo_material)
        or exists (select 1 from vorta_mat.item_entrada ie
                    where ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                      and ie.codigo_material = pr.codigo_material))
   and nvl((select max(pai.codigo_material)
                      from vorta_ven.composicao c, vorta_ven.produto pai, vorta_mat.item_entrada ie
                     where c.sequencial_produto_filho = pr.sequencial_produto
                       and pai.sequencial_produto = c.sequencial_produto
                       and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                       and ie.codigo_material = pai.codigo_material),
           pr.codigo_material) <> pr.codigo_material
 group by ne.sequencial_nota_entrada, pr.sequencial_produto, pr.codigo_material,
          irp.codigo_almoxarifado
union all
select pr2.codigo_produto codigo_produto_origem, ipl.codigo_almoxarifado codigo_almoxarifado_origem,
       ' ' id_endereco_origem, pr.codigo_produto codigo_produto_destino,
       ipl.codigo_almoxarifado codigo_almoxarifado_destino, ' ' id_endereco_destino,
       count(*) quantidade, sum(ipl.peso) peso
  from vorta_ven.pedido pd, vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
       vorta_ven.produto pr, vorta_ven.produto pr2, vorta_ven.item_pedido_lote ipl,
       vorta_mat.material mt, vorta_fis.tipo_item_efd tie
 where :tipo = 'FAT'
   and ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
   and pr.sequencial_produto = cc.sequencial_produto
   and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
   and ipl.sequencial_produto = pr2.sequencial_produto
   and mt.codigo_material = pr.codigo_material
   and mt.id_tipo_item_efd = tie.id_tipo_item_efd
   and ip.sequencial_pedido = pd.sequencial_pedido
   and pd.sequencial_romaneio = :id_reclassificacao
   and pr2.codigo_produto <> pr.codigo_produto
 group by pr2.codigo_produto, pr.codigo_produto, ipl.codigo_almoxarifado
union all
select filho.codigo_material codigo_produto_origem,
       c.codigo_almoxarifado codigo_almoxarifado_origem, ' ' id_endereco_origem,
       pop.codigo_produto codigo_produto_destino,
       pop.codigo_almoxarifado codigo_almoxarifado_destino, ' ' id_endereco_destino,
       count(distinct pds.id_pesagem_desossa) quantidade, sum(pds.peso) peso
  from vorta_pcp.ordem_producao op, vorta_ven.produto pop, vorta_ven.composicao c,
       vorta_ven.produto filho, vorta_ven.conta_corrente_produto ccp,
       vorta_ven.tipo_movimento_produto tm, vorta_pec.pesagem_desossa pds
 where :tipo = 'EP'
   and op.id_tabela_pcp = :id_reclassificacao
   and pop.sequencial_produto = op.sequencial_produto
   and c.sequencial_produto = pop.sequencial_produto
   and filho.sequencial_produto = c.sequencial_produto_filho
   and ccp.id_tabela_pcp = op.id_tabela_pcp
   and ccp.sequencial_produto = filho.sequencial_produto
   and tm.id_tipo_movimento = ccp.id_tipo_movimento
   and tm.classificacao = 'R'
   and ccp.operacao = 'S'
   and ccp.quantidade > 0
   and ccp.quantidade_peso > 0
   and pds.id_pesagem_desossa = ccp.id_pesagem_desossa
   and filho.codigo_material <> pop.codigo_produto
 group by filho.codigo_material, c.codigo_almoxarifado, pop.codigo_produto,
          pop.codigo_almoxarifado
 order by 1, 4
)sql";

// A column as JSON: numbers as numbers (whole ones without decimals), texts
// as strings, dates as "yyyy-mm-ddThh:nn:ss", Null as null.
JsonReclassificacao Membro(TDataSet& linha, const char* campo) {
  JsonReclassificacao valor = LinhaJson(linha)[std::string(UpperCase(campo))];
  return valor;
}

}  // namespace

// ---- reclassification webhook -------------------------------------------------------

TReclassificacao* Reclassificacao = nullptr;

TReclassificacao::TReclassificacao()
    : TReclassificacao_(NovaQuery(kSqlTReclassificacao)),
      TItemReclassificacao(NovaQuery(kSqlTItemReclassificacao)) {}

TReclassificacao::~TReclassificacao() {
  if (Reclassificacao == this) Reclassificacao = nullptr;
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
  auto conexao = Transacao ? std::make_unique<TConexao>(*Transacao) : std::make_unique<TConexao>();
  Conexao = conexao.get();
  if (!Conexao->RecursoHabilitado(kApi, kRecurso)) return "OK";
  try {
    const Variant id(TextoParaValor(AId_Reclassificacao, 0));
    for (TQuery* q : {TReclassificacao_.get(), TItemReclassificacao.get()}) {
      q->Close();
      q->ParamByName("id_reclassificacao").SetValue(id);
      q->ParamByName("tipo").SetValue(Variant(ATipoReclassificacao));
      q->Open();
      if (q == TReclassificacao_.get() && q->IsEmpty()) return "OK";
    }
    if (TItemReclassificacao->IsEmpty())
      return "Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao;

    TReclassificacao_->First();
    JsonReclassificacao dados = JsonReclassificacao::object();
    for (const char* campo : {"codigo_empresa", "data", "documento"})
      dados[campo] = Membro(*TReclassificacao_, campo);
    JsonReclassificacao itens = JsonReclassificacao::array();
    for (TItemReclassificacao->First(); !TItemReclassificacao->Eof();
         TItemReclassificacao->Next()) {
      JsonReclassificacao item = JsonReclassificacao::object();
      for (const char* campo :
           {"codigo_produto_origem", "codigo_almoxarifado_origem", "id_endereco_origem",
            "codigo_produto_destino", "codigo_almoxarifado_destino", "id_endereco_destino",
            "quantidade", "peso"})
        item[campo] = Membro(*TItemReclassificacao, campo);
      itens.push_back(std::move(item));
    }
    dados["itens"] = std::move(itens);
    JsonReclassificacao documento = TConexao::RetornaHeadJson(
        "Reclassificacao", TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
    documento["dados"] = std::move(dados);

    const std::string servico = Conexao->RetornaNomeServico(kApi, kRecurso);
    int status = 0;
    return Conexao->RequestJson(
        kApi, "I", servico, AId_Reclassificacao,
        documento.dump(-1, ' ', false, JsonReclassificacao::error_handler_t::replace), status,
        AOperacao, AJsonRetorno);
  } catch (const std::exception& e) {
    // Whatever fails on the way is the answer; the caller decides.
    return e.what();
  }
}

bool RomaneioPossuiReclassificacao(double Romaneio) {
  auto q = AbreQuery(kSqlPossuiReclassificacao, {{"sequencial_romaneio", Variant(Romaneio)}});
  return !q->IsEmpty();
}

bool RomaneioPossuiReclassificacaoFaturada(double Romaneio) {
  // The same orders, those still invoiced.
  static const std::string sql =
      std::string(kSqlPossuiReclassificacao) + "   and pd.situacao = 'F'\n";
  auto q = AbreQuery(sql, {{"sequencial_romaneio", Variant(Romaneio)}});
  return !q->IsEmpty();
}

void EnviaWebhookReclassificacao(const std::string& Romaneio, const std::string& Operacao,
                                 TDatabase* Transacao) {
  const double numero = TextoParaValor(Romaneio, 0);
  if (!RomaneioPossuiReclassificacao(numero)) return;
  // The document is the whole romaneio: its undo is told once none of the
  // orders that carry its reclassified goods stays invoiced, and not while
  // a partial undo leaves one of them standing.
  if (Operacao == "D" && RomaneioPossuiReclassificacaoFaturada(numero)) return;
  if (!IntegracaoAtiva(kApi, kRecurso)) return;
  try {
    auto reclassificacao = std::make_unique<TReclassificacao>();
    Reclassificacao = reclassificacao.get();
    Reclassificacao->Transacao = Transacao;
    const std::string resultado =
        Reclassificacao->Post_Reclassificacao(Romaneio, Operacao, "FAT", "N");
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}

}  // namespace vorta
