#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/random.h"
#include "toolkit/math.h"

// The older layer's ways to draw from the engine's random stream.
namespace tarvelon {

namespace math {

template <class T>
void shuffle(std::vector<T>& list) {
    random::Shuffle(list);
}

}  // namespace math

namespace helpers {

inline float random(float inclusive_min, float inclusive_max) {
    return tarvelon::random::Range(inclusive_min, inclusive_max);
}

inline int random(int inclusive_min, int exclusive_max) {
    return tarvelon::random::Range(inclusive_min, exclusive_max);
}

inline glm::vec2 random_position_on_circle(float radius) {
    const float angle = random(0.0f, math::pi_x2);
    return {math::cos(angle) * radius, math::sin(angle) * radius};
}

}  // namespace helpers

/// Draws from 0 to 1; a higher power pushes the draws towards 1.
class cosine_distribution_random {
public:
    explicit cosine_distribution_random(float power) : m_power(power) {}

    float get_random() const {
        const float cosine = math::pow(1.0001f - helpers::random(0.0f, 1.0f), m_power);
        return math::saturate(std::acos(math::saturate(cosine)) / math::half_pi);
    }

private:
    float m_power;
};

/// Draws values by their probabilities. What those leave of the whole goes to the default value.
template <class T>
class probability_random {
public:
    struct key_value {
        T k;
        /// A fraction of 1.
        float v;
    };

    explicit probability_random(T default_value) : m_default_value(std::move(default_value)) {}

    std::vector<key_value>& get_probabilities() { return m_probabilities; }

    void add_value_probability(T value, float probability_percentage) {
        m_probabilities.push_back({std::move(value), probability_percentage / 100});
    }

    void set_value_probability(int index, float probability_percentage) {
        if (index >= 0 && index < std::ssize(m_probabilities)) {
            m_probabilities[index].v = probability_percentage / 100;
        }
    }

    /// Drops the negligible entries and scales the others to a total of 1.
    void normalize() {
        std::erase_if(m_probabilities, [](const key_value& entry) { return entry.v < Negligible; });
        float sum = 0;
        for (const key_value& entry : m_probabilities) {
            sum += entry.v;
        }
        for (key_value& entry : m_probabilities) {
            entry.v /= sum;
        }
    }

    T get_random_value() const {
        const float draw = helpers::random(0.0f, 1.0f);
        float bound = 0;
        for (const auto& [value, probability] : m_probabilities) {
            bound += probability;
            if (draw < bound) {
                return value;
            }
        }
        return m_default_value;
    }

private:
    static constexpr float Negligible = 0.0001f;

    std::vector<key_value> m_probabilities;
    T m_default_value;
};

/// Draws every value alike. It must hold at least one.
template <class T>
class random_list {
public:
    void add_value(T value) { m_values.push_back(std::move(value)); }
    T get_random_value() const { return random::Pick(m_values); }

private:
    std::vector<T> m_values;
};

}  // namespace tarvelon
